/*
 * Checks that the main window and its dialogs have the object names, captions, shortcuts, page
 * order and visibility by which the other tests find their controls. Missing<Widget> returns the
 * names under a parent that have no child of that type, so each QCOMPARE against an empty list
 * prints exactly the absent names when it fails. Trait controls are taken from TraitInfo for each
 * RatedValues() entry instead of being listed by hand. Captions are compared with every '&'
 * removed.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include "generator/model/trait_table.h"
#include "generator/ui/about_dialog.h"
#include "generator/ui/race_dialog.h"
#include "generator/ui/settings_dialog.h"
#include "generator/ui/spin_button.h"
#include "window_fixture.h"

using namespace ostrogar;
using namespace ostrogar::testing;

namespace {

QString Name(std::string_view name) {
  // Built from the view's size rather than a terminator, since a string_view need not be
  // null-terminated; names are read as Latin-1.
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// findChild searches all descendants by both type and name, so a name that exists with another
// type still counts as missing.
template <typename Widget>
QStringList Missing(const QObject& parent, const QStringList& names) {
  QStringList missing;
  for (const QString& name : names) {
    if (!parent.findChild<Widget*>(name)) missing << name;
  }
  return missing;
}

// The caption without its access letter, which the keyboard tests check on their own.
QString Caption(const QString& text) {
  // Copies first because remove works in place; every '&' goes, so "&Plik" becomes "Plik".
  return QString(text).remove(QLatin1Char('&'));
}

}  // namespace

class TObjectNamesTest : public QObject {
  Q_OBJECT

 private slots:
  void everyTraitHasItsSpinnerAndValueBox();
  void everyFieldOfTheWindowIsThere();
  void theMenuHasItsItemsCaptionsAndShortcuts();
  void thePagesAreInOrderWithTheirCaptions();
  void theDialogsHaveTheirControls();
  void theHiddenControlsStayHidden();
};

void TObjectNamesTest::everyTraitHasItsSpinnerAndValueBox() {
  TWindowFixture fixture;
  QStringList spinners, values, slotEdits;
  // Every rated trait has a spinner; only some have value or slot edits, so those names are kept
  // only when non-empty.
  for (TTraitId trait : RatedValues()) {
    const TTraitInfo& info = TraitInfo(trait);
    spinners << Name(info.spinner);
    if (!info.valueEdit.empty()) values << Name(info.valueEdit);
    if (!info.slotEdit.empty()) slotEdits << Name(info.slotEdit);
  }
  // Fixed counts fail when the trait table grows or shrinks.
  QCOMPARE(spinners.size(), 94);
  QCOMPARE(slotEdits.size(), 20);
  QCOMPARE(Missing<TSpinButton>(fixture.Window(), spinners), QStringList());
  QCOMPARE(Missing<QLineEdit>(fixture.Window(), values), QStringList());
  QCOMPARE(Missing<QLineEdit>(fixture.Window(), slotEdits), QStringList());
}

void TObjectNamesTest::everyFieldOfTheWindowIsThere() {
  TWindowFixture fixture;
  const QStringList edits = {"Eimie",        "ERasa",
                             "EProfesja",    "EPrzeznaczenie",
                             "EPozostalo",   "EUmiejetnosci",
                             "EIloscU",      "EPM",
                             "EPW",          "EZyw",
                             "Eudzw",        "Eudzwm",
                             "Eszm",         "Eszybw",
                             "MMod",         "MC",
                             "MM",           "MZ",
                             "FMod",         "FD",
                             "FB",           "FW",
                             "EZdrowy",      "EPoobijany",
                             "EPokaleczony", "EUmierajacy",
                             "EMan1",        "Eman2",
                             "EPunkty"};
  // One QCOMPARE per widget type, because Missing checks the type as well as the name.
  QCOMPARE(Missing<QLineEdit>(fixture.Window(), edits), QStringList());
  QCOMPARE(Missing<QLabel>(fixture.Window(),
                           {"LPunc", "Lplus", "Ilosc_um", "LHon", "Lreputacja", "Lprzygoda"}),
           QStringList());
  QCOMPARE(
      Missing<QPlainTextEdit>(fixture.Window(), {"MinfoP", "MInfo", "MWypos", "MBron", "MZbroja"}),
      QStringList());
  QCOMPARE(Missing<QListWidget>(fixture.Window(), {"Mczary", "MModlitwy", "Mznaki"}),
           QStringList());
  QCOMPARE(Missing<QListView>(fixture.Window(), {"LMan_ww", "LMan_wb", "LMan_ws", "LMan_wr"}),
           QStringList());
  QCOMPARE(Missing<QComboBox>(fixture.Window(), {"LCzary", "Lmodlitwa", "Lznak"}), QStringList());
  QCOMPARE(Missing<QCheckBox>(fixture.Window(), {"CProfesja", "CDolacz", "ZC"}), QStringList());
  QCOMPARE(Missing<QScrollBar>(fixture.Window(), {"SOS1", "SOS2"}), QStringList());
  QCOMPARE(Missing<QTextEdit>(fixture.Window(), {"MPod"}), QStringList());
  QCOMPARE(Missing<QRadioButton>(fixture.Window(), {"RBPod", "RBKar", "RBGraf"}), QStringList());
  // QAbstractButton matches push and tool buttons alike, so the kind of each button is not fixed
  // here.
  QCOMPARE(
      Missing<QAbstractButton>(
          fixture.Window(),
          {"BitBtn1",     "BitBtn2",   "BitBtn3",   "BitBtn4",         "BitBtn5",    "BitBtn6",
           "BLosujCechy", "GczarD",    "GczarU",    "GmodlitwaD",      "Gmodlitwau", "GznakD",
           "Gznaku",      "Gzapszrtf", "Gzapisz",   "GDrukuj",         "GPodglad",   "GEksportPdf",
           "GKopiujAll",  "GKopiuj",   "GPOwieksz", "GCzcionkaNormal", "GZmniejsz",  "GBold"}),
      QStringList());
  // The plain QWidget lookups check only that the names exist.
  QCOMPARE(Missing<QWidget>(fixture.Window(),
                            {"Panel1", "MainMenu1", "PageControl1", "PageControl2", "TabSheet4"}),
           QStringList());
}

void TObjectNamesTest::theMenuHasItsItemsCaptionsAndShortcuts() {
  TWindowFixture fixture;
  const QStringList menus = {"Plik1", "Pomoc1"};
  QCOMPARE(Missing<QMenu>(fixture.Window(), menus), QStringList());
  struct TItem {
    const char* name;
    const char* caption;
    const char* shortcut;
  };
  // An empty caption marks a separator, and an empty shortcut is what QKeySequence::toString gives
  // when no shortcut is set.
  const TItem items[] = {
      {"Plik1", "&Plik", ""},
      {"NowaPosta1", "&Nowa Postać...", "Ctrl+N"},
      {"LosujCechy1", "&Losuj Cechy", ""},
      {"N1", "", ""},
      {"WczytajPosta1", "Wczytaj P&ostać...", "Ctrl+O"},
      {"OstatnioOtwierane1", "Ostatnio otwie&rane", ""},
      {"ZapiszPosta1", "Zapi&sz Postać", "Ctrl+S"},
      {"ZapiszPostacJako1", "Zapisz Postać &jako...", "Ctrl+Shift+S"},
      {"N5", "", ""},
      {"PodgladWydruku1", "Podgląd &wydruku...", ""},
      {"EksportPdf1", "&Eksport do PDF...", ""},
      {"N3", "", ""},
      {"Ustawienia1", "Ustawienia...", ""},
      {"Aktualizuj1", "Aktualizuj", ""},
      {"N4", "", ""},
      {"Wyjcie1", "Wyjście", "Ctrl+Q"},
      {"Pomoc1", "Pomo&c", ""},
      {"Pomoc2", "Pomoc", ""},
      {"N2", "", ""},
      {"Oprogramie1", "O programie...", ""},
  };
  for (const TItem& item : items) {
    const QAction* action = fixture.Find<QAction>(item.name);
    // QVERIFY2 reports the item's name and stops before the action is used.
    QVERIFY2(action, item.name);
    // The access letter can move without failing here, since both sides lose their '&'.
    QCOMPARE(Caption(action->text()), Caption(QString::fromUtf8(item.caption)));
    QCOMPARE(action->shortcut().toString(), QString::fromUtf8(item.shortcut));
    if (!*item.caption) QVERIFY(action->isSeparator());
  }
  QVERIFY(!fixture.Find<QAction>("NowaPosta1")->icon().isNull());
}

void TObjectNamesTest::thePagesAreInOrderWithTheirCaptions() {
  TWindowFixture fixture;
  // Index i of PageControl1 must hold pages[i], and the first page is current at start.
  const std::pair<const char*, const char*> pages[] = {
      {"TabUmiej1", "Umiejętności"}, {"TabUmiej2", "Umiejętności 2"},
      {"TabInfo", "Info"},           {"TabManewry", "Manewry"},
      {"TabMagia", "Magia"},         {"TabDrukowanie", "Drukowanie"}};
  auto* left = fixture.Find<QTabWidget>("PageControl1");
  QCOMPARE(left->count(), 6);
  for (int i = 0; i < left->count(); ++i) {
    QCOMPARE(left->widget(i)->objectName(), QString::fromLatin1(pages[i].first));
    QCOMPARE(Caption(left->tabText(i)), QString::fromUtf8(pages[i].second));
  }
  QCOMPARE(left->currentIndex(), 0);
  auto* right = fixture.Find<QTabWidget>("PageControl2");
  QCOMPARE(right->count(), 1);
  QCOMPARE(right->widget(0)->objectName(), QStringLiteral("TabSheet4"));
  QCOMPARE(Caption(right->tabText(0)), QStringLiteral("Główne"));
}

void TObjectNamesTest::theDialogsHaveTheirControls() {
  TWindowFixture fixture;
  // The dialogs are built directly and never run, so their children can be inspected without any
  // interaction.
  TFoprog about(fixture.Window().Generator(), &fixture.Window());
  TFrasa race(&fixture.Window());
  Tustaw settings(&fixture.Window());
  QCOMPARE(about.objectName(), QStringLiteral("Foprog"));
  QCOMPARE(about.windowTitle(), QStringLiteral("O programie"));
  QCOMPARE(Missing<QLabel>(about, {"Label6", "Label10", "Label9"}), QStringList());
  QCOMPARE(Missing<QTextEdit>(about, {"Memo1"}), QStringList());
  QCOMPARE(Missing<QPushButton>(about, {"BitBtn1"}), QStringList());

  QCOMPARE(race.objectName(), QStringLiteral("Frasa"));
  QCOMPARE(race.windowTitle(), QStringLiteral("Wybór Rasy"));
  QCOMPARE(Missing<QLabel>(race, {"Label1"}), QStringList());
  QCOMPARE(Missing<QComboBox>(race, {"wrasy"}), QStringList());
  QCOMPARE(Missing<QCheckBox>(race, {"CZezwalaj"}), QStringList());
  QCOMPARE(Missing<QPushButton>(race, {"BitBtn1", "BitBtn2"}), QStringList());

  QCOMPARE(settings.objectName(), QStringLiteral("ustaw"));
  QCOMPARE(settings.windowTitle(), QStringLiteral("Ustawienia"));
  QCOMPARE(Missing<QLabel>(settings, {"Label1"}), QStringList());
  QCOMPARE(Missing<QCheckBox>(settings, {"zap", "pok", "akt"}), QStringList());
  QCOMPARE(Missing<QPushButton>(settings, {"Button1", "Button2"}), QStringList());
  QCOMPARE(Caption(settings.findChild<QCheckBox*>(QStringLiteral("pok"))->text()),
           QStringLiteral("Pokazuj okienko 'Wybór rasy' po starcie programu"));
}

void TObjectNamesTest::theHiddenControlsStayHidden() {
  TWindowFixture fixture;
  // These controls exist, since Find returns them, but must not be visible; SKondycja shows by
  // contrast that the window itself is up.
  for (const char* name : {"SManewry", "Ilosc_um", "LPunc", "Lplus"}) {
    QVERIFY2(!fixture.Find<QWidget>(name)->isVisible(), name);
  }
  QVERIFY(fixture.Find<QWidget>("SKondycja")->isVisible());
}

// Runs each private slot of TObjectNamesTest in declaration order.
QTEST_MAIN(TObjectNamesTest)
#include "object_names_test.moc"
