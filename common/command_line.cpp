/*
 * Reads a program's arguments into a TCommandLine and builds the texts printed for --help and
 * --version. Only the first argument, or the second after "--", is looked at; `used` tells the
 * caller how many were taken.
 */
#include "common/command_line.h"

#include "common/path_text.h"
#include "common/program_info.h"

namespace otv {

TCommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
  using TAction = TCommandLine::TAction;
  if (arguments.empty()) return {};
  const std::string& first = arguments.front();
  if (first == "--help" || first == "-h") return {TAction::PrintHelp, {}, 1};
  if (first == "--version") return {TAction::PrintVersion, {}, 1};
  // Any other first argument, even one starting with "-", is taken as the file.
  if (first != "--") return {TAction::OpenWindow, PathFromUtf8(first), 1};
  if (arguments.size() == 1) return {TAction::OpenWindow, {}, 1};
  // For {"--", "-a.otv"} the file is "-a.otv" and used is 2.
  return {TAction::OpenWindow, PathFromUtf8(arguments[1]), 2};
}

std::string UsageText(std::string_view program, std::string_view whatItDoes) {
  return "Użycie: " + std::string(program) + " [PLIK.otv]\n" + std::string(whatItDoes) +
         "\n"
         "\n"
         "  -h, --help     pokazuje ten opis i kończy pracę\n"
         "      --version  pokazuje wersję programu i kończy pracę\n"
         "  --             następny argument jest nazwą pliku, nawet gdy zaczyna się od \"-\"\n";
}

std::string VersionText(std::string_view program) {
  return std::string(program) + " " + std::string(kVersion) + "\n";
}

}  // namespace otv
