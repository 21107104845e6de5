/*
 * Runs the desktop build's program starter, URL opener and dialog placement against the real
 * system rather than fakes. A stub updater script in a temporary folder records where it was
 * started and with which arguments. This lets the tests drive TQtProgramStarter through TGenerator
 * on both the update command and on close. Other tests check which URL schemes TQtUrlOpener passes
 * on to QDesktopServices, and that KeepDialogsCentred keeps an open dialog centred on its moving
 * parent.
 */
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "desktop/dialog_parent.h"
#include "generator/app/generator.h"
#include "generator/ui/qt_program_starter.h"
#include "generator/ui/qt_url_opener.h"
#include "tests/support/fake_services.h"

using namespace ostrogar;
using namespace ostrogar::testing;

// Receives the addresses the desktop would open.
class TUrlReceiver : public QObject {
  Q_OBJECT

 public:
  // Each URL handed to Receive, as a string, in call order.
  QStringList received;

 public slots:
  // Registered as a QDesktopServices handler, so opening a URL of that scheme calls this slot
  // instead of the system.
  void Receive(const QUrl& url) { received.append(url.toString()); }
};

class TDesktopServicesTest : public QObject {
  Q_OBJECT

 private slots:
  void theUpdaterStartsFromTheProgramsFolderWithItsArgument_data();
  void theUpdaterStartsFromTheProgramsFolderWithItsArgument();
  void theStarterRefusesMissingAndUnqualifiedPrograms();
  void onlyWebAndMailAddressesAreOpened();
  void anOpenDialogFollowsItsWindowWhereverTheWindowIsPlaced();
};

namespace {

// A program folder with a space and a quote in its name, and a stand-in updater in it that
// records its working folder and its arguments, one a line.
struct TStubUpdater {
  TStubUpdater() {
    QDir(root.path()).mkdir(QStringLiteral("Moje \"gry\""));
    folder = root.filePath(QStringLiteral("Moje \"gry\""));
    record = root.filePath(QStringLiteral("record.txt"));
    QFile script(folder + QStringLiteral("/otvklupd"));
    script.open(QIODevice::WriteOnly);
    // The script writes its working folder, then each argument on its own line, to a .tmp file and
    // renames it into place. This means Recorded sees either nothing or the whole record while the
    // test polls. arg() puts the record path into both %1 places.
    script.write(
        QStringLiteral("#!/bin/sh\n"
                       "{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '%1.tmp'\n"
                       "mv '%1.tmp' '%1'\n")
            .arg(record)
            .toUtf8());
    script.close();
    // Owner read, write and execute only; without the execute bit the starter could not run the
    // script.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  QString Recorded() const {
    QFile file(record);
    // Stays an empty string until the script has renamed its record into place, which lets the
    // QTRY_COMPARE below keep polling.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
  QTemporaryDir root;
  QString folder;
  QString record;
};

}  // namespace

void TDesktopServicesTest::theUpdaterStartsFromTheProgramsFolderWithItsArgument_data() {
  QTest::addColumn<bool>("atClose");
  QTest::addColumn<QString>("argument");
  QTest::newRow("update command") << false << QStringLiteral("/TEST=2");
  QTest::newRow("close") << true << QStringLiteral("/STOP=15");
}

void TDesktopServicesTest::theUpdaterStartsFromTheProgramsFolderWithItsArgument() {
  QFETCH(bool, atClose);
  QFETCH(QString, argument);
  TStubUpdater stub;
  TFakeServices fakes;
  TQtProgramStarter programs;
  TServices services = fakes.Services();
  // A copy of the fake services with only the program starter swapped for the real one, so every
  // other service is still recorded by the fakes.
  TServices withStarter{
      services.messages, services.dialogs, services.settings,  services.fileTypes, programs,
      services.urls,     services.clock,   services.screen,    services.random,    services.help,
      services.files,    services.printer, services.clipboard, services.scheduler};
  // The program's own path lies in the stub folder, and the check below expects the updater to run
  // with that folder as its working folder.
  const std::string program = (stub.folder + QStringLiteral("/ostrogar")).toStdString();
  TGenerator app(withStarter, fakes.frame, {program, ""});
  if (atClose) {
    app.FormClose();
  } else {
    app.Run(TCommand::BitBtn6Click1);
    // The update command must report its start through exactly one message.
    QCOMPARE(fakes.messages.shown.size(), std::size_t{1});
    QVERIFY(fakes.messages.shown.front().starts_with("Program aktualizujący został uruchomiony"));
  }
  // The updater is a separate process, so the record is polled for up to 10000 ms. For the close
  // row it must read the stub folder, then /STOP=15, one per line.
  QTRY_COMPARE_WITH_TIMEOUT(stub.Recorded(),
                            stub.folder + QLatin1Char('\n') + argument + QLatin1Char('\n'), 10000);
}

void TDesktopServicesTest::theStarterRefusesMissingAndUnqualifiedPrograms() {
  QTemporaryDir empty;
  TQtProgramStarter programs;
  // A program file that does not exist must be refused with false.
  QVERIFY(!programs.Start((empty.path() + QStringLiteral("/otvklupd")).toStdString(), {"/TEST=2"},
                          empty.path().toStdString()));
  // Never looked up in the search path.
  QVERIFY(!programs.Start("sh", {"-c", "true"}, empty.path().toStdString()));
}

void TDesktopServicesTest::onlyWebAndMailAddressesAreOpened() {
  TUrlReceiver receiver;
  // Every scheme tried below gets a handler, so any URL the opener passes on lands in the receiver
  // rather than with the desktop.
  for (const char* scheme : {"http", "https", "mailto", "file", "javascript", "smb", "ftp"}) {
    QDesktopServices::setUrlHandler(QLatin1String(scheme), &receiver, "Receive");
  }
  TQtUrlOpener opener;
  for (const char* address :
       {"https://ostrogar.example.org/", "http://tarvenia.example.org/",
        "mailto:autorzy@ostrogar.example.org", "file:///etc/passwd", "/etc/passwd",
        "javascript:alert(1)", "smb://serwer/udzial", "https://", "mailto:", "ftp://x.org/"}) {
    opener.Open(address);
  }
  // Unregistering before the QCOMPARE means a failed comparison, which returns from the test,
  // cannot leave the handlers set.
  for (const char* scheme : {"http", "https", "mailto", "file", "javascript", "smb", "ftp"}) {
    QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
  }
  // Only the http, https and mailto addresses that carry more than a bare scheme get through, in
  // call order. The path with no scheme and the file, javascript, smb and ftp addresses are all
  // dropped.
  QCOMPARE(receiver.received,
           (QStringList{"https://ostrogar.example.org/", "http://tarvenia.example.org/",
                        "mailto:autorzy@ostrogar.example.org"}));
}

// As a window manager does at start: the window is placed after its dialog opened.
void TDesktopServicesTest::anOpenDialogFollowsItsWindowWhereverTheWindowIsPlaced() {
  // The cast assumes the application object is a QApplication.
  otv::KeepDialogsCentred(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  QWidget window;
  window.setGeometry(0, 0, 600, 400);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QDialog dialog(&window);
  dialog.resize(200, 100);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QDialog unrelated;  // a window of its own stays where it is
  unrelated.move(5, 5);
  unrelated.show();
  // Taken after show, so the final comparison checks only that moving `window` leaves this dialog
  // alone.
  const QPoint unrelatedAt = unrelated.pos();

  for (const QRect& placed : {QRect(300, 200, 600, 400), QRect(100, 50, 800, 500)}) {
    window.setGeometry(placed);
    // The dialog must recentre on each of the two placements. QTRY_COMPARE waits because the move
    // happens while events are processed, not within setGeometry.
    QTRY_COMPARE(dialog.frameGeometry().center(), window.frameGeometry().center());
  }
  QCOMPARE(unrelated.pos(), unrelatedAt);
}

QTEST_MAIN(TDesktopServicesTest)
#include "desktop_services_test.moc"
