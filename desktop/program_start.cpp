/*
 * Splits start-up in two: the command line is read and a help or version request is answered on
 * standard output alone, and only otherwise is a Qt application built from the arguments left
 * over.
 */
#include "desktop/program_start.h"

#include <iostream>

#include "common/program_environment.h"
#include "desktop/dialog_parent.h"
#include "desktop/qt_text.h"
#include "desktop/qt_translation.h"

namespace otv {

TCommandLine ReadProgramArguments(int argc, char* argv[]) {
  return ReadCommandLine(ProgramArguments(argc, argv));
}

std::optional<int> AnswerWithoutWindow(const TCommandLine& commandLine, std::string_view program,
                                       std::string_view summary) {
  using TAction = TCommandLine::TAction;
  if (commandLine.action == TAction::OpenWindow) return std::nullopt;
  std::cout << (commandLine.action == TAction::PrintHelp ? UsageText(program, summary)
                                                         : VersionText(program))
            << std::flush;
  return std::cout ? 0 : 1;
}

std::vector<char*> ArgumentsForQt(int argc, char* argv[], std::size_t used) {
  std::vector<char*> arguments;
  if (argc > 0) {
    arguments.push_back(argv[0]);
    // Skips the `used` arguments after the program's name: with argc 4 and used 1, Qt gets
    // argv[0], argv[2] and argv[3].
    arguments.insert(arguments.end(), argv + 1 + used, argv + argc);
  }
  // A null entry ends the list as in argv; `argumentCount_` leaves it out.
  arguments.push_back(nullptr);
  return arguments;
}

TQtProgram::TQtProgram(int argc, char* argv[], const TCommandLine& commandLine,
                       std::string_view program, std::string_view desktopId)
    : arguments_(ArgumentsForQt(argc, argv, commandLine.used)),
      argumentCount_(static_cast<int>(arguments_.size()) - 1),
      application_(argumentCount_, arguments_.data()) {
  // Translations go in before any window or dialog exists.
  LoadQtTranslation(application_);
  KeepDialogsCentred(application_);
  QApplication::setApplicationName(FromUtf8(program));
  QGuiApplication::setDesktopFileName(FromUtf8(desktopId));
}

}  // namespace otv
