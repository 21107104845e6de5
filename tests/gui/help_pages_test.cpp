#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "desktop/help_window.h"
#include "generator/ui/about_dialog.h"
#include "generator/ui/race_dialog.h"
#include "generator/ui/settings_dialog.h"
#include "tests/gui/expect_none.h"
#include "tests/gui/help_checks.h"
#include "window_fixture.h"

using namespace ostrogar;
using namespace ostrogar::testing;
using otv::testing::TOfferedCommand;

namespace {

// The items of the window's menus, the submenus included.
QList<TOfferedCommand> MenuItems(QWidget& window) {
  QList<TOfferedCommand> items;
  for (const QAction* title : window.findChild<QMenuBar*>()->actions()) {
    for (const QAction* item : title->menu()->actions()) {
      if (!item->isSeparator())
        items.append({otv::testing::Shown(item->text()), otv::testing::KeysOf(item)});
    }
  }
  return items;
}

// The buttons in `area`, each with the key of its access letter; a picture without a caption
// goes by its name.
QList<TOfferedCommand> Buttons(QWidget* area) {
  QList<TOfferedCommand> buttons;
  for (const QAbstractButton* button : area->findChildren<QAbstractButton*>()) {
    if (button->text().isEmpty()) {
      buttons.append({QStringLiteral("Obrazek „%1”").arg(button->accessibleName()), {}});
    } else if (!button->isCheckable()) {
      buttons.append(
          {otv::testing::Shown(button->text()), otv::testing::LetterKey(button->text())});
    }
  }
  return buttons;
}

QStringList PageNames() {
  QStringList names;
  for (const QString& file : QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")}))
    names << file.chopped(5);
  return names;
}

}  // namespace

class THelpPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void theListsOfCommandsAreTheWindowsOwn();
  void theProseNamesControlsAsTheyAreShownAndKeysThatWork();
  void escAndCtrlWCloseTheHelp();
};

// The menus, the panel and the print page as the window builds them against the lists the
// help shows for them: every command with its keys, and nothing else.
void THelpPagesTest::theListsOfCommandsAreTheWindowsOwn() {
  TWindowFixture fixture;
  EXPECT_NONE(otv::testing::CommandTableFaults(otv::testing::HelpPage(QStringLiteral("ostrog_110")),
                                               MenuItems(fixture.Window())));
  EXPECT_NONE(otv::testing::CommandTableFaults(otv::testing::HelpPage(QStringLiteral("ostrog_30")),
                                               Buttons(fixture.Find<QWidget>("Panel1"))));
  EXPECT_NONE(otv::testing::CommandTableFaults(otv::testing::HelpPage(QStringLiteral("ostrog_100")),
                                               Buttons(fixture.Find<QWidget>("TabDrukowanie"))));
}

// A name in bold is a caption the program shows, spelt as it shows it; a key combination is one
// of the window's shortcuts, or the help window's own.
void THelpPagesTest::theProseNamesControlsAsTheyAreShownAndKeysThatWork() {
  TWindowFixture fixture;
  TFrasa race(&fixture.Window());
  Tustaw settings(&fixture.Window());
  TFoprog about(fixture.Window().Generator(), &fixture.Window());
  const QStringList captions =
      otv::testing::Captions({&fixture.Window(), &race, &settings, &about});
  QStringList keys{QStringLiteral("Ctrl+W")};
  for (const TOfferedCommand& item : MenuItems(fixture.Window()))
    keys << item.keys;
  static const QRegularExpression combination(QStringLiteral("Ctrl\\+[A-Za-z0-9+]+"));
  const QStringList pages = PageNames();
  QVERIFY(pages.size() >= 12);
  for (const QString& name : pages) {
    const QString page = otv::testing::HelpPage(name);
    for (const QString& finding : otv::testing::BoldNamesWithoutControl(page, captions))
      QFAIL(qPrintable(name + QStringLiteral(": ") + finding));
    for (const QRegularExpressionMatch& match : combination.globalMatch(page)) {
      QVERIFY2(keys.contains(match.captured()),
               qPrintable(name + QStringLiteral(": no command has ") + match.captured()));
    }
  }
}

void THelpPagesTest::escAndCtrlWCloseTheHelp() {
  for (const QKeySequence& keys :
       {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
    otv::THelpWindow help(otv::THelpBook{QStringLiteral("Pomoc"),
                                         {},
                                         QStringLiteral("qrc:/help/ostrog"),
                                         {{0, QStringLiteral("Wprowadzenie")}}});
    help.ShowContents();
    help.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&help));
    QTest::keySequence(&help, keys);
    QVERIFY2(!help.isVisible(), qPrintable(keys.toString()));
  }
}

QTEST_MAIN(THelpPagesTest)
#include "help_pages_test.moc"
