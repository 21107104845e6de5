#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyleOptionSpinBox>
#include <QTabWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "generator/ui/about_dialog.h"
#include "generator/ui/qt_help_viewer.h"
#include "generator/ui/race_dialog.h"
#include "generator/ui/settings_dialog.h"
#include "generator/ui/spin_button.h"
#include "tests/gui/accessibility_checks.h"
#include "tests/gui/expect_none.h"
#include "window_fixture.h"

using namespace ostrogar;
using namespace ostrogar::testing;

namespace {

// What a screen reader or a keyboard user would miss in what `root` shows now.
QStringList Findings(QWidget* root) {
  return otv::testing::UnnamedFocusableControls(root) + otv::testing::AccessLetterClashes(root) +
         otv::testing::ControlsWithoutAccessLetter(root);
}

// The three dialogs of the window, each made anew over it.
using TMakeDialog = std::function<std::unique_ptr<QDialog>(Tostrog1&)>;

const std::pair<const char*, TMakeDialog> kDialogs[] = {
    {"Frasa", [](Tostrog1& window) { return std::make_unique<TFrasa>(&window); }},
    {"ustaw", [](Tostrog1& window) { return std::make_unique<Tustaw>(&window); }},
    {"Foprog",
     [](Tostrog1& window) { return std::make_unique<TFoprog>(window.Generator(), &window); }},
};

// The size of the arrows of the style's own spin box at the current font.
QSize StandardArrow() {
  QSpinBox probe;
  QStyleOptionSpinBox option;
  option.initFrom(&probe);
  option.rect = QRect(QPoint(), probe.sizeHint());
  option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
  option.frame = true;
  return probe.style()
      ->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, &probe)
      .size();
}

// The larger system font of a user with weak eyes, for the life of a test.
class TLargeFont {
 public:
  TLargeFont() : usual_(QApplication::font()) {
    QFont large = usual_;
    large.setPointSize(12);
    QApplication::setFont(large);
  }
  ~TLargeFont() { QApplication::setFont(usual_); }

 private:
  QFont usual_;
};

}  // namespace

class TKeyboardAndReaderTest : public QObject {
  Q_OBJECT

 private slots:
  void everyPageIsNamedAndLetteredForItsOwn();
  void everyDialogIsNamedLetteredAndAnswersTheKeyboard();
  void aScreenReadersWalkFindsEveryControlNamedWithItsValue();
  void aReaderHearsWhatAValueMeansAndCanSetIt();
  void theKeyboardStartsAtTheRaceThenTheName();
  void theSlidersTakeTheFocusAndMoveWithTheArrows();
  void theSpinArrowsAreAtLeastTheStylesOwnAndCanBePressedByAReader();
  void atA12PointFontNothingIsCutAndTheWindowFitsA1024By600Screen();
};

// Each page is checked as it is shown: with the panel, the tabs, the menu and the summary
// beside it, and the hidden pages' letters out of reach.
void TKeyboardAndReaderTest::everyPageIsNamedAndLetteredForItsOwn() {
  TWindowFixture fixture;
  auto* pages = fixture.Find<QTabWidget>("PageControl1");
  for (int page = 0; page < pages->count(); ++page) {
    pages->setCurrentIndex(page);
    const QStringList found = Findings(&fixture.Window());
    QVERIFY2(found.isEmpty(), qPrintable(pages->widget(page)->objectName() + QStringLiteral(": ") +
                                         found.join(u'\n')));
  }
  // A value box says what it is, not only its value; an arrow says what it does.
  QCOMPARE(fixture.Find<QWidget>("TKondycja")->accessibleName(),
           QStringLiteral("Kondycja, wartość"));
  QAccessibleInterface* spinner =
      QAccessible::queryAccessibleInterface(fixture.Find<TSpinButton>("SKondycja"));
  QCOMPARE(spinner->childCount(), 2);
  QCOMPARE(spinner->child(0)->text(QAccessible::Name), QStringLiteral("Kondycja, zwiększ"));
  QCOMPARE(spinner->child(1)->text(QAccessible::Name), QStringLiteral("Kondycja, zmniejsz"));
}

void TKeyboardAndReaderTest::everyDialogIsNamedLetteredAndAnswersTheKeyboard() {
  TWindowFixture fixture;
  for (const auto& [name, make] : kDialogs) {
    for (const auto& [key, result] : {std::pair{Qt::Key_Return, QDialog::Accepted},
                                      std::pair{Qt::Key_Escape, QDialog::Rejected}}) {
      const std::unique_ptr<QDialog> dialog = make(fixture.Window());
      dialog->show();
      QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
      EXPECT_NONE(Findings(dialog.get()));
      QWidget* focused = dialog->focusWidget();
      QVERIFY2(focused, name);
      QTest::keyClick(focused, key);
      QVERIFY2(!dialog->isVisible(), name);
      // The about box has one button, which closes it either way.
      if (dialog->objectName() != QStringLiteral("Foprog")) QCOMPARE(dialog->result(), int{result});
    }
  }
}

// Every window of the program as a screen reader walks it: the main window page by page, the
// dialogs and the help.
void TKeyboardAndReaderTest::aScreenReadersWalkFindsEveryControlNamedWithItsValue() {
  TWindowFixture fixture;
  auto* pages = fixture.Find<QTabWidget>("PageControl1");
  QStringList findings;
  for (int page = 0; page < pages->count(); ++page) {
    pages->setCurrentIndex(page);
    for (const QString& finding : otv::testing::ReaderFindings(&fixture.Window()))
      findings << pages->widget(page)->objectName() + QStringLiteral(": ") + finding;
  }
  for (const auto& [name, make] : kDialogs) {
    const std::unique_ptr<QDialog> dialog = make(fixture.Window());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    findings << otv::testing::ReaderFindings(dialog.get());
  }
  TQtHelpViewer help;
  help.ShowContents();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QStringLiteral("HelpWindow"))
      findings << otv::testing::ReaderFindings(window);
  }
  EXPECT_NONE(findings);
}

// A slider speaks the value it chooses with its points; a value box gives its range, and a value
// asked for is reached through the rules, a step at a time.
void TKeyboardAndReaderTest::aReaderHearsWhatAValueMeansAndCanSetIt() {
  TWindowFixture fixture;
  fixture.Find<QTabWidget>("PageControl1")->setCurrentIndex(static_cast<int>(TPage::TabInfo));
  const auto spoken = [&fixture](const char* name) {
    return QAccessible::queryAccessibleInterface(fixture.Find<QWidget>(name))
        ->text(QAccessible::Value);
  };
  QCOMPARE(spoken("SOS1"), QStringLiteral("Honor: 4"));
  QCOMPARE(spoken("SOS2"), QStringLiteral("Reputacja: 3"));
  QTest::keyClick(fixture.Find<QWidget>("SOS1"), Qt::Key_Down);
  QCOMPARE(spoken("SOS1"), QStringLiteral("Reputacja: 4"));

  QAccessibleInterface* box =
      QAccessible::queryAccessibleInterface(fixture.Find<QWidget>("TKondycja"));
  QAccessibleValueInterface* value = box->valueInterface();
  QVERIFY(value);
  QCOMPARE(box->role(), QAccessible::SpinBox);
  const int least = fixture.Sheet().TraitMin(TTraitId::Kondycja);
  const int most = fixture.Sheet().TraitMax(TTraitId::Kondycja);
  QCOMPARE(value->minimumValue().toInt(), least);
  QCOMPARE(value->maximumValue().toInt(), most);
  QVERIFY(most - least >= 2);
  value->setCurrentValue(least + 2);
  QCOMPARE(fixture.Sheet().TraitValue(TTraitId::Kondycja), least + 2);
  QCOMPARE(value->currentValue().toInt(), least + 2);
  QCOMPARE(box->text(QAccessible::Value), QString::number(least + 2));
  value->setCurrentValue(most + 5);  // beyond the bound: the value stops at it
  QCOMPARE(fixture.Sheet().TraitValue(TTraitId::Kondycja), most);
}

void TKeyboardAndReaderTest::theKeyboardStartsAtTheRaceThenTheName() {
  TWindowFixture fixture;
  TFrasa race(&fixture.Window());
  race.show();
  QVERIFY(QTest::qWaitForWindowExposed(&race));
  QCOMPARE(race.focusWidget()->objectName(), QStringLiteral("wrasy"));
  race.reject();
  QCOMPARE(fixture.Window().focusWidget()->objectName(), QStringLiteral("Eimie"));
  // From the name on, the summary is read top down; the profession waits for its box.
  const QStringList order = otv::testing::TabOrder(&fixture.Window());
  const qsizetype name = order.indexOf(QStringLiteral("Eimie"));
  QVERIFY(name >= 0);
  QCOMPARE(order.mid(name, 3), (QStringList{"Eimie", "ERasa", "CProfesja"}));
}

void TKeyboardAndReaderTest::theSlidersTakeTheFocusAndMoveWithTheArrows() {
  TWindowFixture fixture;
  fixture.Find<QTabWidget>("PageControl1")->setCurrentIndex(static_cast<int>(TPage::TabInfo));
  // The second first: it never stands where the first stands, and steps aside when it would.
  for (const char* name : {"SOS2", "SOS1"}) {
    auto* slider = fixture.Find<QScrollBar>(name);
    QVERIFY2(slider->focusPolicy() & Qt::TabFocus, name);
    slider->setFocus();
    const int before = slider->value();
    const Qt::Key key = before < slider->maximum() ? Qt::Key_Down : Qt::Key_Up;
    QTest::keyClick(slider, key);
    QVERIFY2(slider->value() != before, name);
  }
  QCOMPARE(fixture.Sheet().SliderPosition(TSliderField::SOS1),
           fixture.Find<QScrollBar>("SOS1")->value());
}

void TKeyboardAndReaderTest::theSpinArrowsAreAtLeastTheStylesOwnAndCanBePressedByAReader() {
  TWindowFixture fixture;
  const QSize standard = StandardArrow();
  auto* spinner = fixture.Find<TSpinButton>("SKondycja");
  for (const TSpinButton::TArrow arrow : {TSpinButton::TArrow::Up, TSpinButton::TArrow::Down}) {
    const QSize size = spinner->ArrowRect(arrow).size();
    QVERIFY2(size.width() >= standard.width() && size.height() >= standard.height(),
             qPrintable(QStringLiteral("%1×%2 under %3×%4")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(standard.width())
                            .arg(standard.height())));
  }
  const int before = fixture.Sheet().TraitValue(TTraitId::Kondycja);
  QAccessibleInterface* up = QAccessible::queryAccessibleInterface(spinner)->child(0);
  up->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCOMPARE(fixture.Sheet().TraitValue(TTraitId::Kondycja), before + 1);
}

// The dialogs take the size their layout asks for at the font; the window's least size leaves
// room for a window manager's frame on a small screen, its pages scrolling.
void TKeyboardAndReaderTest::atA12PointFontNothingIsCutAndTheWindowFitsA1024By600Screen() {
  const TLargeFont large;
  TWindowFixture fixture;
  const QSize least = fixture.Window().minimumSizeHint();
  QVERIFY2(least.width() <= 1024 - 16 && least.height() <= 600 - 40,
           qPrintable(QStringLiteral("%1×%2").arg(least.width()).arg(least.height())));
  auto* pages = fixture.Find<QTabWidget>("PageControl1");
  for (int page = 0; page < pages->count(); ++page) {
    pages->setCurrentIndex(page);
    EXPECT_NONE(otv::testing::CutControls(&fixture.Window()));
  }
  for (const auto& [name, make] : kDialogs) {
    const std::unique_ptr<QDialog> dialog = make(fixture.Window());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QVERIFY2(dialog->width() >= dialog->sizeHint().width(), name);
    QVERIFY2(dialog->height() >= dialog->sizeHint().height(), name);
    EXPECT_NONE(otv::testing::CutControls(dialog.get()));
  }
}

QTEST_MAIN(TKeyboardAndReaderTest)
#include "keyboard_and_reader_test.moc"
