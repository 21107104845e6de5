#pragma once

#include <QApplication>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/command_line.h"

// How both programs begin: the command line is read before any window exists, so `--help` and
// `--version` work without a display.
namespace otv {

// The command line without the program's name.
TCommandLine ReadProgramArguments(int argc, char* argv[]);

// Prints the program's usage (with its one-line summary) or its version when the command line
// asks for one; then the exit status (a failed write is not reported as success), else none.
std::optional<int> AnswerWithoutWindow(const TCommandLine& commandLine, std::string_view program,
                                       std::string_view summary);

// What Qt sees: the program's name and the arguments the command line left, so a file named like
// one of Qt's options stays a file.
std::vector<char*> ArgumentsForQt(int argc, char* argv[], std::size_t used);

// The Qt application of a window program, as both programs set it up: the arguments the command
// line left, Qt's texts in Polish, dialogs centred over their windows, and the names the desktop
// knows the program by (Wayland matches the window to its menu entry and icon by the desktop
// file's id). The program's title goes into its message boxes rather than into the display name,
// which the desktop would append to every window caption.
class TQtProgram {
 public:
  TQtProgram(int argc, char* argv[], const TCommandLine& commandLine, std::string_view program,
             std::string_view desktopId);

 private:
  std::vector<char*> arguments_;
  int argumentCount_;
  QApplication application_;
};

}  // namespace otv
