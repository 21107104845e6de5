#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <filesystem>
#include <string>
#include <system_error>

#include "common/otv_file_type.h"
#include "common/program_info.h"
#include "desktop/program_start.h"
#include "common/program_environment.h"
#include "generator/rules/random_roll.h"
#include "generator/storage/settings_file.h"
#include "generator/storage/user_folders.h"
#ifdef _WIN32
#include "generator/storage/windows_file_types.h"
#else
#include "generator/storage/freedesktop_file_types.h"
#include "generator/storage/freedesktop_folders.h"
#endif
#include "generator/ui/app_style.h"
#include "generator/ui/main_window.h"
#include "generator/ui/qt_clipboard.h"
#include "generator/ui/qt_clock.h"
#include "generator/ui/qt_dialogs.h"
#include "generator/ui/qt_file_dialogs.h"
#include "generator/ui/qt_help_viewer.h"
#include "generator/ui/qt_messages.h"
#include "generator/ui/qt_printer.h"
#include "generator/ui/qt_program_starter.h"
#include "generator/ui/qt_scheduler.h"
#include "generator/ui/qt_screen.h"
#include "generator/ui/qt_url_opener.h"
#include "generator/ui/widgets.h"

namespace {

// The running program's file; the catalogue is looked for beside it.
std::filesystem::path ProgramPath() {
  const std::filesystem::path path = otv::ProgramFile();
  if (!path.empty()) return path;
  return std::filesystem::path(QCoreApplication::applicationFilePath().toStdU16String());
}

#ifndef _WIN32
// The program's icon as the desktop gets it for character files.
std::string ProgramIconSvg() {
  QFile icon(QStringLiteral(":/icons/ostrogar.svg"));
  if (!icon.open(QIODevice::ReadOnly)) return {};
  return icon.readAll().toStdString();
}
#endif

}  // namespace

int main(int argc, char* argv[]) {
  using namespace ostrogar;
  // The file is taken as the bytes it is, before Qt removes the options it knows: a file named
  // "-reverse" is a file, and a name that is not valid UTF-8 still opens.
  const otv::TCommandLine commandLine = otv::ReadProgramArguments(argc, argv);
  if (const auto answered = otv::AnswerWithoutWindow(
          commandLine, otv::kGeneratorProgram,
          "Generator postaci do gry " + std::string(otv::kProductName) +
              "; wczytuje PLIK.otv, jeśli go podano.")) {
    return *answered;
  }
  const otv::TQtProgram qt(argc, argv, commandLine, otv::kGeneratorProgram,
                           otv::kGeneratorDesktopId);
  TStartupArguments arguments;
  arguments.characterFile = commandLine.file;
  arguments.programPath = ProgramPath();
  arguments.recoveryFolder = RecoveryFolder();
  QApplication::setWindowIcon(WindowIcon());  // once, for every window
  UseAppStyle();

  TQtMessages messages;
  TQtDialogs dialogs;
  TSettingsFile settings(SettingsFilePath(), std::string(kSettingsSection),
                         FormerSettingsFilePath());
  TQtProgramStarter programs;
#ifdef _WIN32
  TUserClassesRegistry classes;
  TWindowsFileTypes fileTypes(classes);
#else
  TFreedesktopFileTypes fileTypes({DataHome(), ConfigHome()}, ProgramIconSvg(), programs);
#endif
  TQtUrlOpener urls;
  TQtClock clock;
  TQtScreen screen;
  TLinearCongruentialRandom random(QRandomGenerator::system()->generate());
  TQtHelpViewer help;
  TQtFileDialogs files;
  TQtPrinter printer;
  TQtClipboard clipboard;
  TQtScheduler scheduler;
  const TServices services{messages, dialogs, settings, fileTypes, programs, urls,      clock,
                           screen,   random,  help,     files,     printer,  clipboard, scheduler};

  // The main window's creation step runs first; the dialogs are made when first needed.
  Tostrog1 window(services, std::move(arguments));
  dialogs.Attach(window.Generator(), &window);

  window.show();
  return QApplication::exec();
}
