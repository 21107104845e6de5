#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/command_line.h"

// How both programs begin: the command line is read before any window exists, so `--help` and
// `--version` work without a display.
namespace otv {

// The command line without the program's name.
TCommandLine ReadProgramArguments(int argc, char* argv[]);

// Prints the usage or the version when the command line asks for one; then the exit status (a
// failed write is not reported as success), else none.
std::optional<int> AnswerWithoutWindow(const TCommandLine& commandLine, const std::string& usage,
                                       const std::string& version);

// What Qt sees: the program's name and the arguments the command line left, so a file named like
// one of Qt's options stays a file.
std::vector<char*> ArgumentsForQt(int argc, char* argv[], std::size_t used);

}  // namespace otv
