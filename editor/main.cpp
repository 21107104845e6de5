#include <QApplication>
#include <QIcon>
#include <iostream>
#include <string>
#include <vector>

#include "common/otv_file_type.h"
#include "desktop/qt_translation.h"
#include "editor/model/command_line.h"
#include "editor/ui/edytor_window.h"

namespace {

// Help and the version go to the standard output before any window exists, so they work
// without a display; a failed write is not reported as success.
int Print(const std::string& text) {
  std::cout << text << std::flush;
  return std::cout ? 0 : 1;
}

// Qt sees the program's name and the arguments the command line left: a file named like one of
// its options stays a file.
std::vector<char*> ArgumentsForQt(int argc, char* argv[], std::size_t used) {
  std::vector<char*> arguments;
  if (argc > 0) {
    arguments.push_back(argv[0]);
    arguments.insert(arguments.end(), argv + 1 + used, argv + argc);
  }
  arguments.push_back(nullptr);
  return arguments;
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace otvedytor;
  const TCommandLine commandLine =
      ReadCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  if (commandLine.action == TCommandLine::TAction::PrintHelp) return Print(UsageText());
  if (commandLine.action == TCommandLine::TAction::PrintVersion) return Print(VersionText());

  std::vector<char*> qtArguments = ArgumentsForQt(argc, argv, commandLine.used);
  int qtArgumentCount = static_cast<int>(qtArguments.size()) - 1;
  QApplication application(qtArgumentCount, qtArguments.data());
  otv::LoadQtTranslation(application);
  QApplication::setApplicationName(QStringLiteral("otvedytor"));
  // Lets the desktop match the window to its menu entry and icon (Wayland asks for this name).
  QGuiApplication::setDesktopFileName(QString::fromUtf8(
      otv::kEditorDesktopId.data(), static_cast<qsizetype>(otv::kEditorDesktopId.size())));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/otvedytor.svg")));

  TFEdytor window;
  window.show();
  if (!commandLine.file.empty()) window.OpenWhenShown(commandLine.file);
  return QApplication::exec();
}
