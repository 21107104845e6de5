/*
 * Drives the main window through a TWindowFixture, which holds the window and records what it asks
 * of dialogs, message boxes, started programs, the random source and the log. Each test makes its
 * own fixture, finds widgets by object name, and acts through QTest mouse and key events or direct
 * action triggers. It then checks both the visible texts and the sheet model behind them through
 * Sheet(). The helpers at the top aim clicks at a spin button's upper or lower arrow, and read a
 * palette to tell whether a box is drawn red. The menu-versus-button test is data driven: each row
 * pairs an action name, a button name and a TCount that reads one fixture counter.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "generator/storage/character_file_writer.h"
#include "generator/ui/maneuver_check_list.h"
#include "generator/ui/spin_button.h"
#include "window_fixture.h"

using namespace ostrogar;
using namespace ostrogar::testing;

namespace {

// Returns the text of the QLineEdit found under that object name, the form in which every numeric
// box is compared here.
QString TextOf(const TWindowFixture& fixture, const char* name) {
  return fixture.Find<QLineEdit>(name)->text();
}

// A click on one arrow of a spin button: the press steps, the release ends the press.
void PressArrow(TSpinButton* spinner, bool up) {
  // The press point is centred across the widget; y = 2 lies near the top edge and height - 3 near
  // the bottom, so on a 20-pixel-high spinner the up press lands at y 2 and the down press at y
  // 17.
  const QPoint arrow(spinner->width() / 2, up ? 2 : spinner->height() - 3);
  QTest::mousePress(spinner, Qt::LeftButton, {}, arrow);
}

void ReleaseArrow(TSpinButton* spinner) {
  // The release is always sent at the top point; the down click in the tests shows that this still
  // ends a down press and triggers its recompute.
  QTest::mouseRelease(spinner, Qt::LeftButton, {}, QPoint(spinner->width() / 2, 2));
}

// Press and release with nothing between, so both the step and the recompute on release have
// happened when the caller checks.
void ClickArrow(TSpinButton* spinner, bool up) {
  PressArrow(spinner, up);
  ReleaseArrow(spinner);
}

// Checks the text colour, not the text: red above 150 with green under 60 counts, so (200, 40, 40)
// passes and black (0, 0, 0) fails.
bool DrawnRed(const QWidget* widget) {
  return widget->palette().color(QPalette::Text).red() > 150 &&
         widget->palette().color(QPalette::Text).green() < 60;
}

// Besides its text, an overspent box has a reddish background.
bool OnRed(const QWidget* widget) {
  // Base is the background role; red must exceed green by more than 30, so (255, 200, 200) passes
  // and white (255, 255, 255) does not.
  const QColor base = widget->palette().color(QPalette::Base);
  return base.red() > base.green() + 30;
}

using TCount = std::function<int(const TWindowFixture&)>;

}  // namespace

// Registers the std::function alias with the meta-type system, so QTest::addColumn<TCount> and
// QFETCH can carry it through data rows.
Q_DECLARE_METATYPE(TCount)

class TMainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void comesUpWithItsCaptionAndOffersTheRaceAfterTheFirstShow();
  void answeringNoToTheCloseQuestionKeepsTheWindowOpen();
  void anArrowClickStepsAndTheReleaseRecomputes();
  void aKeyboardStepRecomputesAtOnce();
  void theArrowsStopAtTheBoundsAndClickingOneFocusesTheValue();
  void undoAndRedoComeFromTheEditMenu();
  void aCounterBelowZeroIsDrawnRed();
  void menuItemAndButtonReachTheSameHandler_data();
  void menuItemAndButtonReachTheSameHandler();
  void editsReachTheCore();
  void powersAreAddedAndRemovedThroughTheCore();
  void aRefusedManeuverCheckSnapsBack();
  void aPageAskedForByTheCoreBecomesCurrent();
  void aCharacterFileDroppedOnAnEditLoadsIt();
  void aMemoOfManyLinesIsShownCutAndKeptWhole();
};

void TMainWindowTest::comesUpWithItsCaptionAndOffersTheRaceAfterTheFirstShow() {
  TWindowFixture fixture;
  QCOMPARE(fixture.Window().windowTitle(), QStringLiteral("Ostrogar: Tarvenia Kadrelin 2.5"));
  // Building the fixture already shows the window once, so the race dialog has opened exactly
  // once; 26 points left and 23 in EZyw are the values before any trait is raised.
  QCOMPARE(fixture.dialogs.raceShown, 1);
  QCOMPARE(TextOf(fixture, "EPozostalo"), QStringLiteral("26"));
  QCOMPARE(TextOf(fixture, "EZyw"), QStringLiteral("23"));

  fixture.Window().hide();
  fixture.Window().show();
  // Events are flushed so that any deferred start work from the second show would have run before
  // the count is checked.
  QCoreApplication::processEvents();
  QCOMPARE(fixture.dialogs.raceShown, 1);  // only the first show runs the start actions
}

void TMainWindowTest::answeringNoToTheCloseQuestionKeepsTheWindowOpen() {
  TWindowFixture fixture;
  fixture.messages.answerYes = false;
  // close() returns false when the answer is no; the menu item then asks the same question again,
  // which gives the two entries compared below.
  QVERIFY(!fixture.Window().close());
  fixture.Find<QAction>("Wyjcie1")->trigger();
  QVERIFY(fixture.Window().isVisible());
  const std::vector<std::string> twice(2, "Czy chcesz zakończyć program?");
  QCOMPARE(fixture.messages.asked, twice);
  QVERIFY(fixture.programs.started.empty());  // no shutdown step ran

  fixture.messages.answerYes = true;
  QVERIFY(fixture.Window().close());
  QCOMPARE(fixture.programs.started.size(), std::size_t{1});  // the shutdown step ran
}

void TMainWindowTest::anArrowClickStepsAndTheReleaseRecomputes() {
  TWindowFixture fixture;
  auto* spinner = fixture.Find<TSpinButton>("SKondycja");

  // The press alone steps Kondycja from 1 to 2 and spends 2 points (26 to 24), but EZyw stays at
  // 23 until the release, which lifts it by 3 to 26.
  PressArrow(spinner, true);
  QCOMPARE(TextOf(fixture, "TKondycja"), QStringLiteral("2"));
  QCOMPARE(TextOf(fixture, "EPozostalo"), QStringLiteral("24"));
  QCOMPARE(TextOf(fixture, "EZyw"), QStringLiteral("23"));
  ReleaseArrow(spinner);
  QCOMPARE(TextOf(fixture, "EZyw"), QStringLiteral("26"));

  // A full down click undoes both: the value goes back to 1 and EZyw to 23.
  ClickArrow(spinner, false);
  QCOMPARE(TextOf(fixture, "TKondycja"), QStringLiteral("1"));
  QCOMPARE(TextOf(fixture, "EZyw"), QStringLiteral("23"));
}

// A key press is a step and its release at once: the derived values follow at once.
void TMainWindowTest::aKeyboardStepRecomputesAtOnce() {
  TWindowFixture fixture;
  auto* value = fixture.Find<QLineEdit>("TKondycja");
  // Two steps: 1 to 2 costs 2 points and 2 to 3 costs 3 (26 to 21), while EZyw gains 3 per step
  // (23 to 29).
  QTest::keyClick(value, Qt::Key_Up);
  QTest::keyClick(value, Qt::Key_Up);
  QCOMPARE(value->text(), QStringLiteral("3"));
  QCOMPARE(TextOf(fixture, "EPozostalo"), QStringLiteral("21"));
  QCOMPARE(TextOf(fixture, "EZyw"), QStringLiteral("29"));

  QTest::keyClick(value, Qt::Key_Down);
  QCOMPARE(value->text(), QStringLiteral("2"));
  QCOMPARE(TextOf(fixture, "EZyw"), QStringLiteral("26"));
}

// An arrow is disabled while the trait sits at its bound in that direction; a press on an arrow,
// even a disabled one, hands the keyboard to the trait's value box.
void TMainWindowTest::theArrowsStopAtTheBoundsAndClickingOneFocusesTheValue() {
  TWindowFixture fixture;
  // The window must be active for hasFocus to report the keyboard focus checked below.
  fixture.Window().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&fixture.Window()));
  auto* spinner = fixture.Find<TSpinButton>("SKondycja");
  auto* value = fixture.Find<QLineEdit>("TKondycja");
  // Kondycja starts at 1, its lower bound here, so only the up arrow is live.
  QVERIFY(spinner->UpEnabled());
  QVERIFY(!spinner->DownEnabled());

  // Three steps take it from 1 to 4, the upper bound here.
  for (int i = 0; i < 3; ++i)
    ClickArrow(spinner, true);
  QCOMPARE(value->text(), QStringLiteral("4"));
  QVERIFY(!spinner->UpEnabled());
  QVERIFY(spinner->DownEnabled());
  QVERIFY(value->hasFocus());

  // Focus is moved away first, so the next check proves that the click brought it back.
  fixture.Find<QLineEdit>("Eimie")->setFocus();
  ClickArrow(spinner, true);  // disabled: no step, but the focus moves
  QCOMPARE(value->text(), QStringLiteral("4"));
  QVERIFY(value->hasFocus());
  QTest::keyClick(value, Qt::Key_Down);
  QCOMPARE(value->text(), QStringLiteral("3"));
  QVERIFY(spinner->UpEnabled());

  // Bounds the model changes move the arrows too.
  fixture.Sheet().SetTraitMax(TTraitId::Kondycja, 3);
  // Lowering the maximum to 3 while the value is 3 disables the up arrow without any click.
  QVERIFY(!spinner->UpEnabled());

  // The arrows are drawn as they are now, not as they were when last drawn alike.
  const QImage upDisabled = spinner->grab().toImage();
  // SetArrowsEnabled takes (up, down); the round trip through both enabled must change the picture
  // and then restore the first image pixel for pixel.
  spinner->SetArrowsEnabled(true, true);
  const QImage bothEnabled = spinner->grab().toImage();
  QVERIFY(bothEnabled != upDisabled);
  spinner->SetArrowsEnabled(false, true);
  QCOMPARE(spinner->grab().toImage(), upDisabled);
}

// The menu "Edycja" names the action it would undo or redo; the shortcuts reach it.
void TMainWindowTest::undoAndRedoComeFromTheEditMenu() {
  TWindowFixture fixture;
  fixture.Window().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&fixture.Window()));
  auto* undo = fixture.Find<QAction>("Cofnij1");
  auto* redo = fixture.Find<QAction>("Ponow1");
  // Nothing has been done yet, so both undo and redo start disabled.
  QVERIFY(!undo->isEnabled());
  QVERIFY(!redo->isEnabled());
  const QStringList menus = {fixture.Find<QMenu>("Plik1")->title(),
                             fixture.Find<QMenu>("Edycja1")->title(),
                             fixture.Find<QMenu>("Pomoc1")->title()};
  // The menu bar's top-level entries must be exactly these three menus in this order, read back
  // through the menus' own titles so the wording is not fixed here.
  QList<QString> titles;
  for (QAction* action : fixture.Window().menuBar()->actions())
    titles.append(action->text());
  QCOMPARE(titles, menus);

  // Snapshots compare the whole sheet state, so undo and redo are checked on the model and not
  // only on the visible boxes.
  const TSheetState before = fixture.Sheet().Snapshot();
  fixture.Find<QAction>("LosujCechy1")->trigger();
  const TSheetState rolled = fixture.Sheet().Snapshot();
  QVERIFY(!(before == rolled));
  // The undo text carries the name of the last action after the colon.
  QCOMPARE(undo->text(), QStringLiteral("&Cofnij: Losuj cechy"));
  QVERIFY(undo->isEnabled());

  // Ctrl+Z is sent to the window itself, where the menu action's shortcut picks it up.
  QTest::keyClick(&fixture.Window(), Qt::Key_Z, Qt::ControlModifier);
  QVERIFY(fixture.Sheet().Snapshot() == before);
  QCOMPARE(TextOf(fixture, "TKondycja"), QStringLiteral("1"));
  QVERIFY(!undo->isEnabled());
  QCOMPARE(redo->text(), QStringLiteral("&Ponów: Losuj cechy"));

  // Ctrl+Shift+Z and Ctrl+Y both redo; the second is tried after undoing again through the action.
  QTest::keyClick(&fixture.Window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QVERIFY(fixture.Sheet().Snapshot() == rolled);
  undo->trigger();
  QTest::keyClick(&fixture.Window(), Qt::Key_Y, Qt::ControlModifier);
  QVERIFY(fixture.Sheet().Snapshot() == rolled);
  // The value box must show whatever roll was restored, so it is read from the model rather than
  // fixed.
  QCOMPARE(TextOf(fixture, "TKondycja"),
           QString::number(fixture.Sheet().TraitValue(TTraitId::Kondycja)));
}

void TMainWindowTest::aCounterBelowZeroIsDrawnRed() {
  TWindowFixture fixture;
  auto* left = fixture.Find<QLineEdit>("EPozostalo");
  // Three attributes raised to 4 cost 3 x 9 = 27 of the 26 points.
  for (const char* spinner : {"SKondycja", "SSila", "SWola"}) {
    for (int step = 0; step < 3; ++step)
      ClickArrow(fixture.Find<TSpinButton>(spinner), true);
  }
  QCOMPARE(left->text(), QStringLiteral("-1"));
  QVERIFY(DrawnRed(left));
  QVERIFY(OnRed(left));

  // Lowering Wola from 4 to 3 gives back 4 points (-1 to 3), and both red marks clear.
  ClickArrow(fixture.Find<TSpinButton>("SWola"), false);
  QCOMPARE(left->text(), QStringLiteral("3"));
  QVERIFY(!DrawnRed(left));
  QVERIFY(!OnRed(left));
}

void TMainWindowTest::menuItemAndButtonReachTheSameHandler_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("button");
  QTest::addColumn<TCount>("count");
  // Each counter reads one effect of the handler under test: race dialogs opened, random draws,
  // log entries, programs started or about boxes shown.
  const TCount raceDialogs = [](const TWindowFixture& f) { return f.dialogs.raceShown; };
  const TCount aboutBoxes = [](const TWindowFixture& f) { return f.dialogs.aboutShown; };
  const TCount draws = [](const TWindowFixture& f) { return static_cast<int>(f.random.drawn); };
  // Save and load are told apart by the dialog they open.
  const auto dialogsNamed = [](std::string prefix) {
    // The prefix is captured by value so the returned TCount outlives this call; rfind(prefix, 0)
    // == 0 is a starts-with test, since it only matches at position 0.
    return TCount([prefix](const TWindowFixture& f) {
      return static_cast<int>(
          std::count_if(f.log.Entries().begin(), f.log.Entries().end(),
                        [&](const std::string& entry) { return entry.rfind(prefix, 0) == 0; }));
    });
  };
  const TCount updaters = [](const TWindowFixture& f) {
    return static_cast<int>(f.programs.started.size());
  };
  // Each row names a menu action and a button that must trigger the same handler.
  QTest::newRow("new character") << "NowaPosta1"
                                 << "BitBtn1" << raceDialogs;
  QTest::newRow("roll") << "LosujCechy1"
                        << "BLosujCechy" << draws;
  QTest::newRow("save") << "ZapiszPosta1"
                        << "BitBtn2" << dialogsNamed("save dialog");
  QTest::newRow("load") << "WczytajPosta1"
                        << "BitBtn3" << dialogsNamed("open dialog");
  QTest::newRow("update") << "Aktualizuj1"
                          << "BitBtn6" << updaters;
  QTest::newRow("about") << "Oprogramie1"
                         << "BitBtn4" << aboutBoxes;
}

void TMainWindowTest::menuItemAndButtonReachTheSameHandler() {
  QFETCH(QString, item);
  QFETCH(QString, button);
  QFETCH(TCount, count);
  // Two separate fixtures, so that each path starts from the same fresh state and its effects are
  // counted apart.
  TWindowFixture byMenu;
  TWindowFixture byButton;
  // The counts must agree before acting; otherwise the final equality would prove nothing.
  const int before = count(byMenu);
  QCOMPARE(count(byButton), before);

  // Object names are ASCII, so the Latin-1 conversion keeps them as they are for the char* lookup.
  byMenu.Find<QAction>(item.toLatin1().constData())->trigger();
  QTest::mouseClick(byButton.Find<QAbstractButton>(button.toLatin1().constData()), Qt::LeftButton);
  QVERIFY(count(byMenu) > before);
  QCOMPARE(count(byButton), count(byMenu));
  // The messages shown along the way must match as well, entry for entry.
  QCOMPARE(byButton.messages.shown, byMenu.messages.shown);
}

void TMainWindowTest::editsReachTheCore() {
  TWindowFixture fixture;
  // The name box is cleared first so that the sheet receives only the typed text.
  auto* name = fixture.Find<QLineEdit>("Eimie");
  name->clear();
  Type(name, QStringLiteral("Łucja"));
  QCOMPARE(fixture.Sheet().Text(TTextField::Eimie), std::string("Łucja"));

  auto* slot = fixture.Find<QLineEdit>("EWiedza2");
  Type(slot, QStringLiteral("smoki"));
  QCOMPARE(fixture.Sheet().SlotName(TTraitId::Wiedza2), std::string("smoki"));

  auto* notes = fixture.Find<QWidget>("MWypos");
  // Ctrl+End and then Return put the typed word on a new last line, after the single line the
  // sheet already holds.
  QTest::keyClick(notes, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(notes, Qt::Key_Return);
  Type(notes, QStringLiteral("lina"));
  QCOMPARE(fixture.Sheet().Lines(TLinesField::MWypos), (otv::TPackedLines{"Brak", "lina"}));

  auto* profession = fixture.Find<QCheckBox>("CProfesja");
  // The profession edit stays disabled until its check box is ticked; the tick both enables it and
  // sets the sheet's check.
  QVERIFY(!fixture.Find<QLineEdit>("EProfesja")->isEnabled());
  QTest::mouseClick(profession, Qt::LeftButton);
  QVERIFY(fixture.Sheet().IsChecked(TCheckField::CProfesja));
  QVERIFY(fixture.Find<QLineEdit>("EProfesja")->isEnabled());

  // Each radio button sets the generator's print layout to its own value.
  fixture.Find<QRadioButton>("RBKar")->click();
  QVERIFY(fixture.Window().Generator().PrintLayout() == TPrintLayout::Card);
  fixture.Find<QRadioButton>("RBPod")->click();
  QVERIFY(fixture.Window().Generator().PrintLayout() == TPrintLayout::Description);
}

void TMainWindowTest::powersAreAddedAndRemovedThroughTheCore() {
  TWindowFixture fixture;
  // TPage values serve as tab indices of PageControl1 here.
  fixture.Find<QTabWidget>("PageControl1")->setCurrentIndex(static_cast<int>(TPage::TabMagia));
  auto* picker = fixture.Find<QComboBox>("LCzary");
  auto* spells = fixture.Find<QListWidget>("Mczary");
  // A catalogue entry is picked and added with GczarD; then the combo's text is replaced and
  // Return adds a spell of the user's own.
  picker->setCurrentIndex(picker->findText(QStringLiteral("Knebel [30/5/0]")));
  QTest::mouseClick(fixture.Find<QAbstractButton>("GczarD"), Qt::LeftButton);
  picker->lineEdit()->selectAll();
  Type(picker->lineEdit(), QStringLiteral("Własny czar"));
  QTest::keyClick(picker->lineEdit(), Qt::Key_Return);

  // The sheet keeps only the spell's name, without the bracketed figures from the list entry.
  QCOMPARE(fixture.Sheet().Lines(TLinesField::Mczary),
           (otv::TPackedLines{"Knebel", "Własny czar"}));
  QCOMPARE(spells->count(), 2);
  QCOMPARE(picker->currentText(), QStringLiteral("Czar"));
  QVERIFY(DrawnRed(spells));  // two spells known with Magia at 0

  // Delete on the list removes the current row, here the first spell.
  spells->setCurrentRow(0);
  QTest::keyClick(spells, Qt::Key_Delete);
  QCOMPARE(fixture.Sheet().Lines(TLinesField::Mczary), (otv::TPackedLines{"Własny czar"}));
  spells->clearSelection();
  QTest::mouseClick(fixture.Find<QAbstractButton>("GczarU"), Qt::LeftButton);
  QCOMPARE(spells->count(), 1);  // nothing selected, nothing removed

  // Ticking ZC clears the red, so the warning depends on that box as well as on the spell count.
  QTest::mouseClick(fixture.Find<QCheckBox>("ZC"), Qt::LeftButton);
  QVERIFY(!DrawnRed(spells));

  // The open list shows its longest entry whole, though the box is narrower.
  picker->showPopup();
  // The popup view is at least as wide as its widest item and wider than the closed combo.
  QVERIFY(picker->view()->width() >= picker->view()->sizeHintForColumn(0));
  QVERIFY(picker->view()->width() > picker->width());
  picker->hidePopup();
}

void TMainWindowTest::aRefusedManeuverCheckSnapsBack() {
  TWindowFixture fixture(true);
  // One step of Walkawrecz gives LMan_ww two maneuvers, of which only the first is open at this
  // level.
  ClickArrow(fixture.Find<TSpinButton>("SWalkawrecz"), true);
  QAbstractItemModel* list = fixture.Find<TManeuverCheckList>("LMan_ww")->model();
  QCOMPARE(list->rowCount(), 2);
  QVERIFY(list->index(0, 0).flags() & Qt::ItemIsEnabled);
  QVERIFY(!(list->index(1, 0).flags() & Qt::ItemIsEnabled));  // needs level 3

  // The tick goes through the model as a view click would; the sheet accepts it and shows its
  // spend in EMan1, Eman2 and EUmiejetnosci.
  list->setData(list->index(0, 0), Qt::Checked, Qt::CheckStateRole);
  QCOMPARE(list->index(0, 0).data(Qt::CheckStateRole), QVariant(Qt::Checked));
  QCOMPARE(TextOf(fixture, "EMan1"), QStringLiteral("2"));
  QCOMPARE(TextOf(fixture, "Eman2"), QStringLiteral("2"));
  QCOMPARE(TextOf(fixture, "EUmiejetnosci"), QStringLiteral("19"));

  auto* spent = fixture.Find<QLineEdit>("EMan1");
  // A non-numeric spend box makes the next toggle fail: the message is shown, the tick stays as
  // the sheet last showed it, and the skill count does not change.
  spent->selectAll();
  Type(spent, QStringLiteral("abc"));
  list->setData(list->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
  QCOMPARE(fixture.messages.shown.back(),
           std::string("'abc' nie jest poprawną wartością całkowitą"));
  QCOMPARE(list->index(0, 0).data(Qt::CheckStateRole), QVariant(Qt::Checked));
  QCOMPARE(TextOf(fixture, "EUmiejetnosci"), QStringLiteral("19"));
}

void TMainWindowTest::aPageAskedForByTheCoreBecomesCurrent() {
  TWindowFixture fixture;
  // The sheet's request alone switches the page; no tab is clicked.
  fixture.Sheet().ShowPage(TPage::TabManewry);
  QCOMPARE(fixture.Find<QTabWidget>("PageControl1")->currentWidget()->objectName(),
           QStringLiteral("TabManewry"));
}

// The edit under the mouse would take the file's address as text; the window takes the file.
void TMainWindowTest::aCharacterFileDroppedOnAnEditLoadsIt() {
  TWindowFixture fixture;
  QTemporaryDir folder;
  // A non-ASCII name with an upper-case extension must still be written through encodeName and
  // loaded by the drop.
  const QString file = folder.filePath(QStringLiteral("Żółwik.OTV"));
  // The file holds one name and the sheet another, so a successful load shows as the name changing
  // back.
  fixture.Sheet().SetText(TTextField::Eimie, "Żółwik");
  WriteCharacterFile(fixture.Sheet(), QFile::encodeName(file).toStdString());
  fixture.Sheet().SetText(TTextField::Eimie, "Ktoś inny");
  // The Info page is made current first; after the drop the first page is current again.
  fixture.Sheet().ShowPage(TPage::TabInfo);

  auto* edit = fixture.Find<QLineEdit>("EPrzeznaczenie");
  QMimeData data;
  // Both a URL and a text form are set, so the edit has text it could paste in place of loading
  // the file.
  data.setUrls({QUrl::fromLocalFile(file)});
  data.setText(QUrl::fromLocalFile(file).toString());
  QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit, &enter);
  // Accepting the enter is what lets a real drag continue to a drop.
  QVERIFY(enter.isAccepted());
  QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit, &drop);

  QCOMPARE(TextOf(fixture, "Eimie"), QStringLiteral("Żółwik"));
  // The edit stays empty, so the path was not inserted as text.
  QCOMPARE(edit->text(), QString());
  QCOMPARE(fixture.Find<QTabWidget>("PageControl1")->currentIndex(), 0);
}

// Generates main(), which creates the application object and runs each private slot in declaration
// order.
QTEST_MAIN(TMainWindowTest)
// A text box of millions of lines would take gigabytes and minutes to fill.
void TMainWindowTest::aMemoOfManyLinesIsShownCutAndKeptWhole() {
  TWindowFixture fixture;
  auto* memo = fixture.Find<QPlainTextEdit>("MInfo");
  otv::TPackedLines notes;
  // 50 000 lines go in; the shown text must hold fewer than half of them, while the sheet keeps
  // all of them.
  for (int i = 0; i < 50'000; ++i)
    notes.push_back("Zażółć gęślą jaźń, wiersz " + std::to_string(i));
  fixture.Sheet().SetLines(TLinesField::MInfo, notes);
  // While the text is cut the memo is read-only; a short text makes it editable again.
  QVERIFY(memo->isReadOnly());
  QVERIFY(memo->blockCount() < 25'000);
  // The shown part begins with the first line, so the cut falls at the end.
  QVERIFY(memo->toPlainText().startsWith(QStringLiteral("Zażółć gęślą jaźń, wiersz 0\n")));
  QCOMPARE(fixture.Sheet().Lines(TLinesField::MInfo), notes);

  fixture.Sheet().SetLines(TLinesField::MInfo, otv::TPackedLines::FromText("krótko"));
  QVERIFY(!memo->isReadOnly());
  QCOMPARE(memo->toPlainText(), QStringLiteral("krótko"));
}

#include "main_window_test.moc"
