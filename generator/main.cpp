#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include "common/otv_file_type.h"
#include "generator/app/program_info.h"
#include "generator/rules/random_roll.h"
#include "generator/storage/file_type_registration.h"
#include "generator/storage/settings_file.h"
#include "generator/storage/user_folders.h"
#include "generator/ui/about_dialog.h"
#include "generator/ui/main_window.h"
#include "generator/ui/qt_clock.h"
#include "generator/ui/qt_dialogs.h"
#include "generator/ui/qt_file_dialogs.h"
#include "generator/ui/qt_help_viewer.h"
#include "generator/ui/qt_messages.h"
#include "generator/ui/qt_program_starter.h"
#include "generator/ui/qt_screen.h"
#include "generator/ui/qt_url_opener.h"
#include "generator/ui/race_dialog.h"
#include "generator/ui/settings_dialog.h"
#include "generator/ui/widgets.h"

namespace {

ostrogar::TStartupArguments ArgumentsOf(const QStringList& arguments) {
  ostrogar::TStartupArguments startup;
  startup.programPath =
      QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdString();
  if (arguments.size() > 1) startup.characterFile = arguments.at(1).toStdString();
  return startup;
}

// The program's icon as the desktop gets it for character files.
std::string ProgramIconSvg() {
  QFile icon(QStringLiteral(":/icons/ostrogar.svg"));
  if (!icon.open(QIODevice::ReadOnly)) return {};
  return icon.readAll().toStdString();
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace ostrogar;
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ostrogar"));
  // Lets the desktop match the window to its menu entry and icon (Wayland asks for this name).
  QGuiApplication::setDesktopFileName(QString::fromUtf8(
      otv::kGeneratorDesktopId.data(), static_cast<qsizetype>(otv::kGeneratorDesktopId.size())));
  // The program's title goes into its message boxes rather than into the display name, which
  // the desktop would append to every window caption.
  QApplication::setWindowIcon(Icon(QStringLiteral("ostrogar")));

  TQtMessages messages;
  TQtDialogs dialogs;
  TSettingsFile settings(SettingsFilePath(), std::string(kSettingsSection));
  TQtProgramStarter programs;
  TFreedesktopFileTypes fileTypes({DataHome(), ConfigHome()}, ProgramIconSvg(), programs);
  TQtUrlOpener urls;
  TQtClock clock;
  TQtScreen screen;
  TLinearCongruentialRandom random(QRandomGenerator::system()->generate());
  TQtHelpViewer help;
  TQtFileDialogs files;
  const TServices services{messages, dialogs, settings, fileTypes, programs, urls,
                           clock,    screen,  random,   help,      files};

  // The windows are made in this order; the main window's creation step runs first.
  Tostrog1 window(services, ArgumentsOf(QApplication::arguments()));
  TFoprog about(window.Generator(), &window);
  TFrasa race(&window);
  Tustaw options(&window);
  dialogs.Attach(about, race, options);

  window.show();
  return QApplication::exec();
}
