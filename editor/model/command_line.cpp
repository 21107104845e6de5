/*
 * Reads only the first one or two arguments; the third value of the result counts those taken.
 */
#include "editor/model/command_line.h"

namespace otvedytor {

TCommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
  using TAction = TCommandLine::TAction;
  // No arguments give a default-constructed command line.
  if (arguments.empty()) return {};
  const std::string& first = arguments.front();
  if (first == "--help" || first == "-h") return {TAction::PrintHelp, {}, 1};
  if (first == "--version") return {TAction::PrintVersion, {}, 1};
  // Any other first argument, even one starting with "-", is the file to open.
  if (first != "--") return {TAction::OpenWindow, first, 1};
  // A lone "--" opens no file but still counts one argument taken.
  if (arguments.size() == 1) return {TAction::OpenWindow, {}, 1};
  // "--" then "-x" opens "-x", taking two arguments; any after it are not read.
  return {TAction::OpenWindow, arguments[1], 2};
}

std::string UsageText() {
  return "Użycie: otvedytor [PLIK.otv]\n"
         "Edytor wierszy pliku postaci; otwiera PLIK.otv, jeśli go podano.\n"
         "\n"
         "  -h, --help     pokazuje ten opis i kończy pracę\n"
         "      --version  pokazuje wersję programu i kończy pracę\n"
         "  --             następny argument jest nazwą pliku, nawet gdy zaczyna się od \"-\"\n";
}

std::string VersionText() {
  return "otvedytor " OSTROGAR_VERSION "\n";
}

}  // namespace otvedytor
