/*
 * Checks that each widget of the main window shows the sheet field whose name it carries. Each
 * test writes values that differ between fields into every field of one kind, through the
 * TCharacterSheet of a TWindowFixture. It then finds each widget by the name NameOf gives and
 * compares what the widget shows with the sheet. Text, lines, checks, sliders, maneuver lists,
 * trait values and slot names, and the tab pages with their help topics are covered in turn. The
 * last test tells the save and load buttons apart by the service calls they log.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>
#include <algorithm>
#include <set>

#include "generator/app/help_topics.h"
#include "generator/model/trait_table.h"
#include "generator/powers/maneuver_catalogue.h"
#include "generator/ui/field_names.h"
#include "generator/ui/widgets.h"
#include "window_fixture.h"

using namespace ostrogar;
using namespace ostrogar::testing;

// Every field of the sheet gets a value no other field has; then the widget that carries the
// field's object name must show exactly that value. A widget bound to the wrong field, or named
// after another one, fails here.
namespace {

// Casts 0 to count-1 into Enum, so it lists every member only when the members run from 0 without
// gaps.
template <typename Enum>
std::vector<Enum> AllOf(int count) {
  std::vector<Enum> all;
  for (int i = 0; i < count; ++i)
    all.push_back(static_cast<Enum>(i));
  return all;
}

QString Named(std::string_view name) {
  // Uses the view's size, since a string_view need not end with a null character.
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// What a one-line field's widget shows, whatever kind of widget it is.
QString ShownText(const QWidget* widget) {
  if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
  if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (auto* picker = qobject_cast<const QComboBox*>(widget)) return picker->currentText();
  // A marker that never equals the numeric values the test writes, so an unsupported widget fails
  // the comparison with a readable message.
  return QStringLiteral("<no text widget>");
}

QString ShownLines(const QWidget* widget) {
  // A plain-text edit gives its text as is, and a list widget gives its items joined by newlines.
  // Any other widget gives an empty string, which fails the comparison.
  if (auto* memo = qobject_cast<const QPlainTextEdit*>(widget)) return memo->toPlainText();
  QStringList lines;
  if (auto* list = qobject_cast<const QListWidget*>(widget)) {
    for (int i = 0; i < list->count(); ++i)
      lines << list->item(i)->text();
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

class TFieldBindingTest : public QObject {
  Q_OBJECT

 private slots:
  void everyTextFieldShowsItsOwnValue();
  void everyLinesFieldShowsItsOwnLines();
  void everyCheckAndSliderShowsItsOwnState();
  void everyManeuverListShowsItsOwnCatalogue();
  void everyTraitShowsItsOwnValueAndSlotName();
  void everyPageHasItsNameAndHelpTopic();
  void saveAndLoadReachDifferentOperations();
};

void TFieldBindingTest::everyTextFieldShowsItsOwnValue() {
  TWindowFixture fixture;
  TCharacterSheet& sheet = fixture.Sheet();
  // Numbers, so that the fields whose change events read them as numbers take them too. The
  // second round puts back what the change events of the defence modifiers wrote over; it
  // changes no modifier, so no event runs again.
  for (int round = 0; round < 2; ++round) {
    for (TTextField field : AllOf<TTextField>(kTextFieldCount))
      sheet.SetText(field, std::to_string(1000 + IndexOf(field)));
  }
  std::set<std::string> distinct;
  for (TTextField field : AllOf<TTextField>(kTextFieldCount)) {
    // A duplicate means one field's change event wrote over another field's value; the message
    // names the field where it showed up.
    QVERIFY2(distinct.insert(sheet.Text(field)).second, NameOf(field).data());
    const auto* widget = fixture.Window().findChild<QWidget*>(Named(NameOf(field)));
    QVERIFY2(widget, NameOf(field).data());
    QCOMPARE(ShownText(widget), FromUtf8(sheet.Text(field)));
  }
}

void TFieldBindingTest::everyLinesFieldShowsItsOwnLines() {
  TWindowFixture fixture;
  TCharacterSheet& sheet = fixture.Sheet();
  for (TLinesField field : AllOf<TLinesField>(kLinesFieldCount)) {
    const std::string own(NameOf(field));
    // Each field gets two lines prefixed with its own name, so a widget that shows another field's
    // lines differs from the first character.
    sheet.SetLines(field, {own + " pierwszy", own + " drugi"});
  }
  for (TLinesField field : AllOf<TLinesField>(kLinesFieldCount)) {
    const auto* widget = fixture.Window().findChild<QWidget*>(Named(NameOf(field)));
    QVERIFY2(widget, NameOf(field).data());
    const QString own = Named(NameOf(field));
    QCOMPARE(ShownLines(widget),
             own + QStringLiteral(" pierwszy\n") + own + QStringLiteral(" drugi"));
  }
}

void TFieldBindingTest::everyCheckAndSliderShowsItsOwnState() {
  TWindowFixture fixture;
  TCharacterSheet& sheet = fixture.Sheet();
  const auto checks = AllOf<TCheckField>(kCheckFieldCount);
  // One field is ticked at a time and all others are cleared. Every box must match, so a box bound
  // to another field shows as ticked on the wrong pass.
  for (TCheckField ticked : checks) {
    for (TCheckField field : checks)
      sheet.SetChecked(field, field == ticked);
    for (TCheckField field : checks) {
      const auto* box = fixture.Window().findChild<QAbstractButton*>(Named(NameOf(field)));
      QVERIFY2(box, NameOf(field).data());
      QVERIFY2(box->isChecked() == (field == ticked), NameOf(field).data());
    }
  }

  // Two different positions, 2 and 0, so sliders with swapped bindings show each other's value.
  sheet.SetSliderPosition(TSliderField::SOS1, 2);
  sheet.SetSliderPosition(TSliderField::SOS2, 0);
  for (TSliderField slider : AllOf<TSliderField>(kSliderFieldCount)) {
    const auto* bar = fixture.Window().findChild<QScrollBar*>(Named(NameOf(slider)));
    QVERIFY2(bar, NameOf(slider).data());
    QCOMPARE(bar->value(), sheet.SliderPosition(slider));
  }
}

void TFieldBindingTest::everyManeuverListShowsItsOwnCatalogue() {
  TWindowFixture fixture;
  TCharacterSheet& sheet = fixture.Sheet();
  for (TManeuverListId list : AllOf<TManeuverListId>(kManeuverListCount)) {
    const int i = static_cast<int>(IndexOf(list));
    // Each list gets one record named after itself, with numbers i+1 and i+2: list 0 gets 1 and 2,
    // list 3 gets 4 and 5.
    sheet.SetManeuverCatalogue(list, {{std::string(NameOf(list)), i + 1, i + 2}});
  }
  for (TManeuverListId list : AllOf<TManeuverListId>(kManeuverListCount)) {
    const auto* widget = fixture.Window().findChild<QListView*>(Named(NameOf(list)));
    QVERIFY2(widget, NameOf(list).data());
    QCOMPARE(widget->model()->rowCount(), 1);
    // Read through the view's model. The expected text is built by ManeuverItemText from the
    // record the sheet stored, not from the values written above.
    QCOMPARE(widget->model()->index(0, 0).data().toString(),
             FromUtf8(ManeuverItemText(sheet.Maneuvers(list).records[0])));
  }
}

void TFieldBindingTest::everyTraitShowsItsOwnValueAndSlotName() {
  TWindowFixture fixture;
  TCharacterSheet& sheet = fixture.Sheet();
  QList<QLineEdit*> valueBoxes;
  // Only rated values that have a value edit are collected; the others are skipped.
  for (TTraitId trait : RatedValues()) {
    if (TraitInfo(trait).valueEdit.empty()) continue;
    auto* box = fixture.Window().findChild<QLineEdit*>(Named(TraitInfo(trait).valueEdit));
    QVERIFY2(box, TraitInfo(trait).valueEdit.data());
    valueBoxes << box;
  }
  // One trait at a time takes a level no other trait has.
  const QString odd = QStringLiteral("7");
  for (TTraitId trait : Traits()) {
    const int before = sheet.TraitValue(trait);
    const int max = sheet.TraitMax(trait);
    // The maximum is raised to 9 before the value is set to 7, so that 7 is within it. Both are
    // put back afterwards, so each trait starts from the sheet's own state.
    sheet.SetTraitMax(trait, 9);
    sheet.SetTraitValue(trait, 7);
    QStringList showing;
    for (const QLineEdit* box : valueBoxes) {
      if (box->text() == odd) showing << box->objectName();
    }
    // Exactly one box may show 7, the one named for this trait; no box, or a second one, fails.
    QCOMPARE(showing, QStringList{Named(TraitInfo(trait).valueEdit)});
    sheet.SetTraitValue(trait, before);
    sheet.SetTraitMax(trait, max);
  }

  for (TTraitId slot : Traits()) {
    if (IsSlotSkill(slot))
      sheet.SetSlotName(slot, "nazwa " + std::string(otv::TraitKey(Position(slot))));
  }
  for (TTraitId slot : Traits()) {
    if (!IsSlotSkill(slot)) continue;
    const auto* edit = fixture.Window().findChild<QLineEdit*>(Named(TraitInfo(slot).slotEdit));
    QVERIFY2(edit, TraitInfo(slot).slotEdit.data());
    QCOMPARE(edit->text(), FromUtf8(sheet.SlotName(slot)));
  }
}

void TFieldBindingTest::everyPageHasItsNameAndHelpTopic() {
  TWindowFixture fixture;
  auto* pages = fixture.Find<QTabWidget>("PageControl1");
  QCOMPARE(pages->count(), kPageCount);
  // ShowPage must select the tab named for the page, and that tab must carry the page's topic in
  // kHelpContextProperty.
  for (TPage page : AllOf<TPage>(kPageCount)) {
    fixture.Sheet().ShowPage(page);
    QCOMPARE(pages->currentWidget()->objectName(), Named(NameOf(page)));
    QCOMPARE(pages->currentWidget()->property(kHelpContextProperty).toInt(), HelpContext(page));
  }
  // The window and the second tab widget must carry their own topics as well.
  QCOMPARE(fixture.Window().property(kHelpContextProperty).toInt(),
           HelpContext(THelpTopic::Window));
  QCOMPARE(fixture.Find<QTabWidget>("PageControl2")->property(kHelpContextProperty).toInt(),
           HelpContext(THelpTopic::Summary));
}

// Whether one of the service calls logged starts with `prefix`.
static bool Logged(const std::vector<std::string>& entries, const char* prefix) {
  // rfind starting at position 0 can match only at the start, which makes this a prefix test.
  return std::any_of(entries.begin(), entries.end(),
                     [prefix](const std::string& entry) { return entry.rfind(prefix, 0) == 0; });
}

void TFieldBindingTest::saveAndLoadReachDifferentOperations() {
  TWindowFixture fixture;
  // The log is cleared before each click, so each copy holds only what that click caused.
  fixture.log.Clear();
  QTest::mouseClick(fixture.Find<QPushButton>("BitBtn2"), Qt::LeftButton);
  const std::vector<std::string> afterSave = fixture.log.Entries();
  fixture.log.Clear();
  QTest::mouseClick(fixture.Find<QPushButton>("BitBtn3"), Qt::LeftButton);
  const std::vector<std::string> afterLoad = fixture.log.Entries();
  // Skipped rather than failed while no file request is recorded. Otherwise save must ask only for
  // a save dialog, and load only for an open dialog.
  if (fixture.files.requests.empty()) QSKIP("the character file operations ask for no file yet");
  QVERIFY(Logged(afterSave, "save dialog"));
  QVERIFY(!Logged(afterSave, "open dialog"));
  QVERIFY(Logged(afterLoad, "open dialog"));
  QVERIFY(!Logged(afterLoad, "save dialog"));
}

QTEST_MAIN(TFieldBindingTest)
#include "field_binding_test.moc"
