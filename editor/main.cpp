#include <QApplication>
#include <string>
#include <vector>

#include "common/otv_file_type.h"
#include "common/program_info.h"
#include "desktop/dialog_parent.h"
#include "desktop/program_start.h"
#include "desktop/qt_text.h"
#include "desktop/qt_translation.h"
#include "editor/ui/editor_icon.h"
#include "editor/ui/edytor_window.h"

int main(int argc, char* argv[]) {
  using namespace otvedytor;
  const otv::TCommandLine commandLine = otv::ReadProgramArguments(argc, argv);
  const auto answered = otv::AnswerWithoutWindow(
      commandLine,
      otv::UsageText(otv::kEditorProgram,
                     "Edytor wierszy pliku postaci; otwiera PLIK.otv, jeśli go podano."),
      otv::VersionText(otv::kEditorProgram));
  if (answered) return *answered;

  std::vector<char*> qtArguments = otv::ArgumentsForQt(argc, argv, commandLine.used);
  int qtArgumentCount = static_cast<int>(qtArguments.size()) - 1;
  QApplication application(qtArgumentCount, qtArguments.data());
  otv::LoadQtTranslation(application);
  otv::KeepDialogsCentred(application);
  QApplication::setApplicationName(otv::FromUtf8(otv::kEditorProgram));
  // Lets the desktop match the window to its menu entry and icon (Wayland asks for this name).
  QGuiApplication::setDesktopFileName(QString::fromUtf8(
      otv::kEditorDesktopId.data(), static_cast<qsizetype>(otv::kEditorDesktopId.size())));
  QApplication::setWindowIcon(EditorIcon());

  TFEdytor window;
  // Before the window is shown: Windows exposes it within show() already.
  if (!commandLine.file.empty()) window.OpenWhenShown(commandLine.file);
  window.show();
  return QApplication::exec();
}
