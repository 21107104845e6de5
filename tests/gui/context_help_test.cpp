/*
 * Checks that F1 on a control, the Help menu item, and help shown over a modal dialog each reach
 * the help service in the expected way. Most tests build a TWindowFixture, whose `help` fake
 * records each requested topic in `topics` and counts contents requests in `contentsShown`, and
 * compare those records after one key press or trigger. The last test uses a real otv::THelpWindow
 * instead, to see its modality follow whether a modal dialog is open.
 */
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTabWidget>
#include <QtTest>

#include "desktop/help_window.h"
#include "generator/ui/race_dialog.h"
#include "generator/ui/settings_dialog.h"
#include "window_fixture.h"

using namespace ostrogar;
using namespace ostrogar::testing;

class TContextHelpTest : public QObject {
  Q_OBJECT

 private slots:
  void f1OpensTheTopicOfTheControlWithTheKeyboard_data();
  void f1OpensTheTopicOfTheControlWithTheKeyboard();
  void f1InTheSettingsDialogOpensItsTopic();
  void theHelpItemOpensTheContents();
  void f1InTheRaceDialogOpensItsTopic();
  void theHelpOverAModalDialogIsModalItself();
};

void TContextHelpTest::f1OpensTheTopicOfTheControlWithTheKeyboard_data() {
  // Each row names a widget by its object name and the single topic its F1 must request; a page
  // from 0 to 5 is made current in PageControl1 before the key press.
  QTest::addColumn<int>("page");  // -1: the page does not matter
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("topic");
  QTest::newRow("first skills page") << 0 << "TKondycja" << 60;
  QTest::newRow("second skills page") << 1 << "EWiedza1" << 60;
  QTest::newRow("info") << 2 << "MinfoP" << 70;
  QTest::newRow("maneuvers") << 3 << "LMan_ww" << 80;
  QTest::newRow("magic") << 4 << "LCzary" << 90;
  QTest::newRow("print") << 5 << "MPod" << 100;
  QTest::newRow("summary") << -1 << "Eimie" << 40;
  QTest::newRow("panel button") << -1 << "BitBtn3" << 30;
  QTest::newRow("file menu") << -1 << "Plik1" << 110;
  QTest::newRow("menu bar") << -1 << "MainMenu1" << 110;
  QTest::newRow("the window itself") << -1 << "ostrog1" << 20;
}

void TContextHelpTest::f1OpensTheTopicOfTheControlWithTheKeyboard() {
  QFETCH(int, page);
  QFETCH(QString, control);
  QFETCH(int, topic);
  TWindowFixture fixture;
  // Rows with page -1 leave the tab widget on whatever page the fixture built it with.
  if (page >= 0) fixture.Find<QTabWidget>("PageControl1")->setCurrentIndex(page);
  // findChild searches only the children, so the window itself would never be found by its own
  // name; that name is matched by hand.
  QWidget* target = control == QStringLiteral("ostrog1")
                        ? &fixture.Window()
                        : fixture.Window().findChild<QWidget*>(control);
  QVERIFY(target);
  QTest::keyClick(target, Qt::Key_F1);
  // Exactly one request is allowed, so a press handled both by the control and by a parent that
  // also asks for a topic makes the vector longer and fails.
  QCOMPARE(fixture.help.topics, std::vector<int>{topic});
}

void TContextHelpTest::f1InTheSettingsDialogOpensItsTopic() {
  TWindowFixture fixture;
  // The dialog is only constructed and never shown; the key goes straight to its child `pok`.
  Tustaw settings(&fixture.Window());
  QTest::keyClick(settings.findChild<QWidget*>(QStringLiteral("pok")), Qt::Key_F1);
  QCOMPARE(fixture.help.topics, std::vector<int>{120});
}

void TContextHelpTest::theHelpItemOpensTheContents() {
  TWindowFixture fixture;
  // Triggering the action directly skips opening the menu; the item must ask for the contents once
  // and for no topic.
  fixture.Find<QAction>("Pomoc2")->trigger();
  QCOMPARE(fixture.help.contentsShown, 1);
  QVERIFY(fixture.help.topics.empty());
}

void TContextHelpTest::f1InTheRaceDialogOpensItsTopic() {
  TWindowFixture fixture;
  TFrasa race(&fixture.Window());
  QTest::keyClick(race.findChild<QWidget*>(QStringLiteral("CZezwalaj")), Qt::Key_F1);
  QCOMPARE(fixture.help.topics, std::vector<int>{130});
}

// A modal dialog blocks every other window: the help over it has to be modal too to take input,
// and stops being so once no dialog is open.
void TContextHelpTest::theHelpOverAModalDialogIsModalItself() {
  otv::THelpWindow help(otv::THelpBook{QStringLiteral("Pomoc"),
                                       {},
                                       QStringLiteral("qrc:/help/ostrog"),
                                       {{0, QStringLiteral("Wprowadzenie")}}});
  QDialog dialog;
  dialog.setModal(true);
  dialog.show();
  // This precondition must hold before the help opens, or the modality check below would prove
  // nothing.
  QVERIFY(QApplication::activeModalWidget() == &dialog);
  help.ShowTopic(130);
  QVERIFY(help.isVisible());
  QCOMPARE(help.windowModality(), Qt::ApplicationModal);
  help.close();
  dialog.close();
  // With both windows closed, showing the contents again must set the help back to NonModal.
  help.ShowContents();
  QCOMPARE(help.windowModality(), Qt::NonModal);
}

QTEST_MAIN(TContextHelpTest)
#include "context_help_test.moc"
