#include "desktop/program_start.h"

#include <iostream>

#include "common/program_environment.h"

namespace otv {

TCommandLine ReadProgramArguments(int argc, char* argv[]) {
  return ReadCommandLine(ProgramArguments(argc, argv));
}

std::optional<int> AnswerWithoutWindow(const TCommandLine& commandLine, const std::string& usage,
                                       const std::string& version) {
  using TAction = TCommandLine::TAction;
  if (commandLine.action == TAction::OpenWindow) return std::nullopt;
  std::cout << (commandLine.action == TAction::PrintHelp ? usage : version) << std::flush;
  return std::cout ? 0 : 1;
}

std::vector<char*> ArgumentsForQt(int argc, char* argv[], std::size_t used) {
  std::vector<char*> arguments;
  if (argc > 0) {
    arguments.push_back(argv[0]);
    arguments.insert(arguments.end(), argv + 1 + used, argv + argc);
  }
  arguments.push_back(nullptr);
  return arguments;
}

}  // namespace otv
