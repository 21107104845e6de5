/*
 * Drives the generator's dialogs through their widgets, keys and mouse: the race dialog TFrasa,
 * the settings dialog Tustaw and the about box TFoprog. Most tests build a dialog on its own and
 * read its state back with Store after Load. The about box tests use a TWindowFixture so that link
 * clicks land in its fake URL service. The last test puts a real TQtDialogs between a TGenerator
 * and the user, answering the dialog from a zero-delay timer, and checks the sheet the pressed
 * button leaves.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "desktop/link_label.h"
#include "generator/rules/race_templates.h"
#include "generator/ui/about_dialog.h"
#include "generator/ui/qt_dialogs.h"
#include "generator/ui/race_dialog.h"
#include "generator/ui/settings_dialog.h"
#include "window_fixture.h"

using namespace ostrogar;
using namespace ostrogar::testing;

class TDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void theRaceBoxOffersTheSixteenRaces();
  void theRaceDialogWritesBackWhatTheUserLeft_data();
  void theRaceDialogWritesBackWhatTheUserLeft();
  void enterAcceptsAndEscapeCancelsTheRaceDialog();
  void enterSavesAndEscapeCancelsTheSettings();
  void theSettingsShowAndKeepTheOptions();
  void theAboutLinksOpenTheirAddresses();
  void enterClosesTheAboutBoxWithoutFollowingALink();
  void okInTheRaceDialogResetsTheSheetAndAnulujDoesNot();
};

void TDialogsTest::theRaceBoxOffersTheSixteenRaces() {
  TFrasa race;
  auto* races = race.findChild<QComboBox*>(QStringLiteral("wrasy"));
  // The combo must hold exactly kRaceEntryCount items, equal to RaceEntry in the same order.
  QCOMPARE(races->count(), kRaceEntryCount);
  for (int i = 0; i < kRaceEntryCount; ++i) {
    QCOMPARE(races->itemText(i).toStdString(), std::string(RaceEntry(i)));
  }
  // Editable so that a race of one's own can be typed, and with no completer so that typed text is
  // not completed into an entry.
  QVERIFY(races->isEditable());
  QVERIFY(!races->completer());
}

void TDialogsTest::theRaceDialogWritesBackWhatTheUserLeft_data() {
  // Each row either picks an entry or types a text, and gives the index Store must report. That
  // index is -1 when the text matches no entry, and the entry's index when typed text equals one,
  // as Elf gives 2.
  QTest::addColumn<int>("chosen");  // -1: the text is typed
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("itemIndex");
  QTest::newRow("an entry") << 5 << QString() << 5;
  QTest::newRow("a text of one's own") << -1 << QStringLiteral("Troll") << -1;
  QTest::newRow("an entry typed in full") << -1 << QStringLiteral("Elf") << 2;
}

void TDialogsTest::theRaceDialogWritesBackWhatTheUserLeft() {
  QFETCH(int, chosen);
  QFETCH(QString, typed);
  QFETCH(int, itemIndex);
  TFrasa race;
  race.Load(TRaceDialogState{});
  auto* races = race.findChild<QComboBox*>(QStringLiteral("wrasy"));
  if (chosen >= 0) races->setCurrentIndex(chosen);
  if (!typed.isEmpty()) {
    // Selecting all first makes the typed text replace the current text instead of being added to
    // it.
    races->lineEdit()->selectAll();
    Type(races->lineEdit(), typed);
  }
  // One click flips the box from its loaded state. Because Store must then report it unset, the
  // box must come from the widget, not from the loaded state.
  race.findChild<QCheckBox*>(QStringLiteral("CZezwalaj"))->click();

  TRaceDialogState state;
  race.Store(state);
  QCOMPARE(state.itemIndex, itemIndex);
  // The text is stored as the combo shows it, whether it was picked or typed.
  QCOMPARE(QString::fromStdString(state.text), races->currentText());
  QVERIFY(!state.CZezwalaj);
}

void TDialogsTest::enterAcceptsAndEscapeCancelsTheRaceDialog() {
  TFrasa race;
  auto* races = race.findChild<QComboBox*>(QStringLiteral("wrasy"));
  race.show();
  // Return in the combo's edit must reach the dialog's default button and not stay in the edit, so
  // the dialog closes as Accepted.
  QTest::keyClick(races->lineEdit(), Qt::Key_Return);
  QVERIFY(!race.isVisible());
  QCOMPARE(race.result(), int{QDialog::Accepted});

  // The same instance is shown again, so Escape is checked on a dialog that was already accepted
  // once.
  race.show();
  QTest::keyClick(races->lineEdit(), Qt::Key_Escape);
  QVERIFY(!race.isVisible());
  QCOMPARE(race.result(), int{QDialog::Rejected});
}

void TDialogsTest::enterSavesAndEscapeCancelsTheSettings() {
  // Each of the two focus targets gets Return, keypad Enter and Escape, each on a fresh dialog;
  // the failure message names the focus target.
  for (const char* focus : {"zap", "Button1"}) {
    for (const auto& [key, result] :
         {std::pair{Qt::Key_Return, QDialog::Accepted}, std::pair{Qt::Key_Enter, QDialog::Accepted},
          std::pair{Qt::Key_Escape, QDialog::Rejected}}) {
      Tustaw settings;
      settings.show();
      QTest::keyClick(settings.findChild<QWidget*>(QLatin1String(focus)), key);
      QVERIFY2(!settings.isVisible(), focus);
      QCOMPARE(settings.result(), int{result});
    }
  }
}

void TDialogsTest::theSettingsShowAndKeepTheOptions() {
  Tustaw settings;
  // Values in Load order: with zap true, pok false and akt true, Store must give zap and pok back
  // as loaded and akt flipped to false by the click.
  settings.Load({true, false, true});
  settings.findChild<QCheckBox*>(QStringLiteral("akt"))->click();
  TSettingsDialogState state;
  settings.Store(state);
  QVERIFY(state.zap);
  QVERIFY(!state.pok);
  QVERIFY(!state.akt);

  // Without an updater the option is off, cannot be ticked and says why.
  settings.Load({true, true, false, false});
  auto* update = settings.findChild<QCheckBox*>(QStringLiteral("akt"));
  QVERIFY(!update->isEnabled());
  QVERIFY(!update->isChecked());
  // The tooltip is compared word for word, so any change to its wording fails here.
  QCOMPARE(update->toolTip(), QStringLiteral("Aktualizacje instaluje menedżer pakietów systemu"));
}

void TDialogsTest::theAboutLinksOpenTheirAddresses() {
  TWindowFixture fixture;
  TFoprog about(fixture.Window().Generator(), &fixture.Window());
  about.show();
  // The links are clicked in this order, and the opened addresses must come out in the same order.
  for (const char* link : {"Label6", "Label10", "Label9"}) {
    QTest::mouseClick(about.findChild<otv::TLinkLabel*>(QLatin1String(link)), Qt::LeftButton);
  }
  QCOMPARE(fixture.urls.opened, (std::vector<std::string>{"mailto:autorzy@ostrogar.example.org",
                                                          "https://ostrogar.example.org/",
                                                          "https://tarvenia.example.org/"}));
  // Following a link must leave the about box open.
  QVERIFY(about.isVisible());
}

void TDialogsTest::enterClosesTheAboutBoxWithoutFollowingALink() {
  TWindowFixture fixture;
  TFoprog about(fixture.Window().Generator(), &fixture.Window());
  about.show();
  QWidget* focused = about.focusWidget();
  QVERIFY(focused);
  // The close button, not a link, must hold the initial focus, so Return closes the box and opens
  // nothing.
  QCOMPARE(focused->objectName(), QStringLiteral("BitBtn1"));
  QTest::keyClick(focused, Qt::Key_Return);
  QVERIFY(!about.isVisible());
  QVERIFY(fixture.urls.opened.empty());
}

// The real race dialog between the core and the user: the button pressed decides.
void TDialogsTest::okInTheRaceDialogResetsTheSheetAndAnulujDoesNot() {
  TFakeServices fakes;
  TQtDialogs qtDialogs;
  // Real dialogs with everything else fake: the core's dialog requests go to TQtDialogs, while all
  // other services are recorded by the fakes.
  const TServices services{fakes.messages,  qtDialogs,      fakes.settings, fakes.fileTypes,
                           fakes.programs,  fakes.urls,     fakes.clock,    fakes.screen,
                           fakes.random,    fakes.help,     fakes.files,    fakes.printer,
                           fakes.clipboard, fakes.scheduler};
  TGenerator generator(services, fakes.frame, {"/nowhere/ostrogar", ""});
  generator.FormCreate();
  // The generator is created and its form set up before TQtDialogs is attached to it, with no
  // parent widget.
  qtDialogs.Attach(generator, nullptr);
  TFrasa& race = qtDialogs.Race();
  const auto choose = [&race](int entry, const char* button) {
    // Run does not return until the dialog is answered, so the choice is queued on a zero-delay
    // timer that fires from the dialog's own event loop. With race as its context, the timer is
    // dropped if race is destroyed first.
    QTimer::singleShot(0, &race, [&race, entry, button] {
      race.findChild<QComboBox*>(QStringLiteral("wrasy"))->setCurrentIndex(entry);
      race.findChild<QPushButton*>(QLatin1String(button))->click();
    });
  };
  const TCharacterSheet& sheet = generator.Sheet();

  // BitBtn2 must leave the sheet untouched: the race text and Kondycja stay at the values checked
  // below.
  choose(5, "BitBtn2");
  generator.Run(TCommand::BitBtn1Click);
  QCOMPARE(sheet.Text(TTextField::ERasa), std::string("Czysta postać"));
  QCOMPARE(sheet.TraitValue(TTraitId::Kondycja), 1);

  // BitBtn1 with entry 5 must apply that race: Krasnolud, Kondycja 3 and 21 in EPozostalo.
  choose(5, "BitBtn1");
  generator.Run(TCommand::BitBtn1Click);
  QCOMPARE(sheet.Text(TTextField::ERasa), std::string("Krasnolud"));
  QCOMPARE(sheet.TraitValue(TTraitId::Kondycja), 3);
  QCOMPARE(sheet.Text(TTextField::EPozostalo), std::string("21"));
}

QTEST_MAIN(TDialogsTest)
#include "dialogs_test.moc"
