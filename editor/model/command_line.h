#pragma once

#include <filesystem>
#include <string>
#include <vector>

// What the editor is asked to do by its command line: `otvedytor [FILE]`, `--help`, `--version`.
namespace otvedytor {

struct TCommandLine {
  enum class TAction { OpenWindow, PrintHelp, PrintVersion };
  TAction action = TAction::OpenWindow;
  std::filesystem::path file;  // opened at start; empty for none
  // How many arguments, from the first, this took; the rest are the window toolkit's.
  std::size_t used = 0;
};

// `arguments` without the program's name. The first argument is the file, whatever it looks
// like, unless it asks for help or the version; "--" first makes the second one the file.
TCommandLine ReadCommandLine(const std::vector<std::string>& arguments);

// What `--help` and `--version` print, each ending in a line end.
std::string UsageText();
std::string VersionText();

}  // namespace otvedytor
