/*
 * ReadCommandLine is checked against a table of argument lists. For each list the test compares
 * the chosen action, the file and how many arguments were consumed. UsageText and VersionText are
 * checked for their exact first lines.
 */
#include "common/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/path_text.h"

namespace otv {
namespace {

TEST(CommandLine, TheFirstArgumentIsTheFileUnlessItAsksForHelpOrTheVersion) {
  using TAction = TCommandLine::TAction;
  // used counts the arguments ReadCommandLine consumed; the rest are left for the toolkit. A
  // leading "--" is consumed too, so {"--", "--help"} uses 2 and opens "--help".
  const struct {
    std::vector<std::string> arguments;
    TAction action;
    std::string file;
    std::size_t used;
  } cases[] = {
      {{}, TAction::OpenWindow, "", 0},
      {{"postać.otv"}, TAction::OpenWindow, "postać.otv", 1},
#ifndef _WIN32  // names on Windows are always Unicode
      {{"/dane/z\xFF.otv"}, TAction::OpenWindow, "/dane/z\xFF.otv", 1},
#endif
      {{"--help"}, TAction::PrintHelp, "", 1},
      {{"-h"}, TAction::PrintHelp, "", 1},
      {{"--version"}, TAction::PrintVersion, "", 1},
      {{"--help", "postać.otv"}, TAction::PrintHelp, "", 1},
      // A file named like an option is a file; the arguments after it are the toolkit's.
      {{"-reverse"}, TAction::OpenWindow, "-reverse", 1},
      {{"--wersja"}, TAction::OpenWindow, "--wersja", 1},
      {{"postać.otv", "-platform", "xcb"}, TAction::OpenWindow, "postać.otv", 1},
      {{"--", "--help"}, TAction::OpenWindow, "--help", 2},
      {{"--"}, TAction::OpenWindow, "", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.empty() ? std::string("none") : c.arguments.front());
    const TCommandLine line = ReadCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action);
    // The file comes back as a path and is compared as UTF-8, which lets the non-UTF-8 case
    // compare raw bytes.
    EXPECT_EQ(Utf8FromPath(line.file), c.file);
    EXPECT_EQ(line.used, c.used);
  }
}

TEST(CommandLine, HelpAndVersionArePlainLines) {
  EXPECT_EQ(VersionText("otvedytor"), "otvedytor " OSTROGAR_VERSION "\n");
  const std::string usage = UsageText("otvedytor", "Edytor wierszy pliku postaci.");
  // rfind with position 0 can match only at the start, so a result of 0 means the usage text
  // begins with these two lines.
  EXPECT_EQ(usage.rfind("Użycie: otvedytor [PLIK.otv]\nEdytor wierszy pliku postaci.\n", 0), 0u);
  EXPECT_NE(usage.find("--version"), std::string::npos);
  EXPECT_EQ(usage.back(), '\n');
}

}  // namespace
}  // namespace otv
