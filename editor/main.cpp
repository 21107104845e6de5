/*
 * Starts the editor: answers a help or version request and exits, or else builds the Qt
 * application, sets the icon and shows the main window, opening the file the command line names.
 */
#include <QApplication>

#include "common/otv_file_type.h"
#include "common/program_info.h"
#include "desktop/program_start.h"
#include "editor/ui/editor_icon.h"
#include "editor/ui/edytor_window.h"

int main(int argc, char* argv[]) {
  using namespace otvedytor;
  const otv::TCommandLine commandLine = otv::ReadProgramArguments(argc, argv);
  if (const auto answered = otv::AnswerWithoutWindow(
          commandLine, otv::kEditorProgram,
          "Edytor wierszy pliku postaci; otwiera PLIK.otv, jeśli go podano.")) {
    // The exit status of the printed answer; no Qt application is made.
    return *answered;
  }
  // Declared before the window, so the application outlives it; the window is destroyed first.
  const otv::TQtProgram qt(argc, argv, commandLine, otv::kEditorProgram, otv::kEditorDesktopId);
  QApplication::setWindowIcon(EditorIcon());

  TFEdytor window;
  // Before the window is shown: Windows exposes it within show() already.
  if (!commandLine.file.empty()) window.OpenWhenShown(commandLine.file);
  window.show();
  return QApplication::exec();
}
