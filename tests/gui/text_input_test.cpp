/*
 * Tests text input in the main window. TCp1250Validator accepts only text that code page 1250 can
 * hold. Characters outside it are dropped whether typed into a line edit, pasted into a notes box,
 * or typed into an editable combo, and the sheet receives the filtered text. Hovering on the first
 * page shows no hints, and undo and redo in a text box go through the program's "Cofnij1" action,
 * one step per edit, which also replaces the box's own undo in its context menu.
 */
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include "desktop/cp1250_validator.h"
#include "window_fixture.h"

using namespace ostrogar;
using namespace ostrogar::testing;

class TTextInputTest : public QObject {
  Q_OBJECT

 private slots:
  void theValidatorTakesOnlyWhatCodePage1250Holds_data();
  void theValidatorTakesOnlyWhatCodePage1250Holds();
  void typingAndPastingLeaveOutForeignCharacters();
  void theFirstPageShowsNoHints();
  void undoInATextBoxIsTheProgramsWithOneStepAnEdit_data();
  void undoInATextBoxIsTheProgramsWithOneStepAnEdit();
  void theContextMenuOfATextBoxOffersTheProgramsUndo();
};

void TTextInputTest::theValidatorTakesOnlyWhatCodePage1250Holds_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("accepted");
  QTest::newRow("polish letters") << QStringLiteral("Zażółć gęślą jaźń") << true;
  // The euro sign and the Polish quotation marks lie outside Latin-1 but inside code page 1250.
  QTest::newRow("euro sign and quotes") << QStringLiteral("€ „cytat”") << true;
  QTest::newRow("cyrillic") << QStringLiteral("Жук") << false;
  QTest::newRow("chinese") << QStringLiteral("龍") << false;
  QTest::newRow("emoji") << QStringLiteral("smok 🐉") << false;
}

void TTextInputTest::theValidatorTakesOnlyWhatCodePage1250Holds() {
  QFETCH(QString, text);
  QFETCH(bool, accepted);
  otv::TCp1250Validator validator;
  int position = 0;
  // A rejected text is anything not Acceptable, whether Invalid or Intermediate.
  QCOMPARE(validator.validate(text, position) == QValidator::Acceptable, accepted);
}

void TTextInputTest::typingAndPastingLeaveOutForeignCharacters() {
  TWindowFixture fixture;
  auto* name = fixture.Find<QLineEdit>("Eimie");
  name->clear();
  // The unencodable character is dropped, so "Ola龍" leaves "Ola".
  Type(name, QStringLiteral("Ola龍"));
  QCOMPARE(name->text(), QStringLiteral("Ola"));
  QCOMPARE(fixture.Sheet().Text(TTextField::Eimie), std::string("Ola"));

  auto* notes = fixture.Find<QPlainTextEdit>("MinfoP");
  QApplication::clipboard()->setText(QStringLiteral("Łuk Жук €"));
  notes->paste();
  Type(notes, QStringLiteral("龍!"));
  // The pasted Cyrillic word is removed but the spaces around it stay, giving two spaces, and the
  // typed "龍" is dropped while the "!" is kept.
  QCOMPARE(notes->toPlainText(), QStringLiteral("Łuk  €!"));
  QCOMPARE(fixture.Sheet().Lines(TLinesField::MinfoP), (otv::TPackedLines{"Łuk  €!"}));

  auto* picker = fixture.Find<QComboBox>("Lznak");
  picker->lineEdit()->clear();
  Type(picker->lineEdit(), QStringLiteral("Znak Жa"));
  QCOMPARE(fixture.Sheet().Text(TTextField::Lznak), std::string("Znak a"));
}

// A hover asks for a hint with a tool-tip event; on the first page nothing answers it. A hint
// once shown fades out slowly, so the pages without hints are asked first.
void TTextInputTest::theFirstPageShowsNoHints() {
  TWindowFixture fixture;
  // A tooltip event is sent at point (2,2) of the widget, and the result is whatever QToolTip then
  // shows, or empty if nothing is visible.
  const auto hintOf = [](QWidget* widget) {
    QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(widget, &hover);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  QCOMPARE(hintOf(fixture.Find<QWidget>("TKondycja")), QString());
  QCOMPARE(hintOf(fixture.Find<QWidget>("EMan1")), QString());

  auto* pages = fixture.Find<QTabWidget>("PageControl1");
  pages->setCurrentIndex(1);
  QCOMPARE(hintOf(fixture.Find<QWidget>("SWiedza1")),
           QStringLiteral("Edycja poziomu umiejętności i cech"));
  QCOMPARE(hintOf(fixture.Find<QWidget>("EPW")), QStringLiteral("Ilość Punktów Walki"));
}

void TTextInputTest::undoInATextBoxIsTheProgramsWithOneStepAnEdit_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("step");
  // The "step" column is the name the undo action's text must end with after edits in that box.
  QTest::newRow("line") << "EPrzeznaczenie"
                        << "Przeznaczenie";
  QTest::newRow("notes") << "MWypos"
                         << "Wyposażenie";
}

// Two edits, each of several keys: Ctrl+Z takes back the whole second edit, then the first; the
// redo keys bring them back. Between the two the player left the box.
void TTextInputTest::undoInATextBoxIsTheProgramsWithOneStepAnEdit() {
  QFETCH(QString, box);
  QFETCH(QString, step);
  TWindowFixture fixture;
  fixture.Find<QTabWidget>("PageControl1")->setCurrentIndex(static_cast<int>(TPage::TabInfo));
  // The window must be active for focus changes to happen, and the test relies on leaving the box
  // to end the first edit.
  fixture.Window().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&fixture.Window()));
  auto* edit = fixture.Find<QWidget>(qPrintable(box));
  // Any widget that is not a QLineEdit is taken to be a QPlainTextEdit.
  const auto text = [edit] {
    if (auto* line = qobject_cast<QLineEdit*>(edit)) return line->text();
    return static_cast<QPlainTextEdit*>(edit)->toPlainText();
  };
  const QString before = text();
  edit->setFocus();
  Type(edit, QStringLiteral("Kruk"));
  const QString first = text();
  // Focusing another box and coming back closes the first edit, so " z Gór" becomes a second undo
  // step instead of extending "Kruk".
  fixture.Find<QWidget>("Eimie")->setFocus();
  edit->setFocus();
  Type(edit, QStringLiteral(" z Gór"));
  const QString second = text();
  QVERIFY(before != first && first != second);
  auto* undo = fixture.Find<QAction>("Cofnij1");
  QVERIFY2(undo->text().endsWith(step), qPrintable(undo->text()));

  // Two Ctrl+Z presses take back " z Gór" and then "Kruk"; Ctrl+Shift+Z and Ctrl+Y each redo one
  // step.
  QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(text(), first);
  QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(text(), before);
  QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(text(), first);
  QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(text(), second);
  // After the redos the undo action is enabled again.
  QVERIFY(fixture.Find<QAction>("Cofnij1")->isEnabled());
}

// The box's own "Cofnij" and "Przywróć" give way to the program's, named with their steps.
void TTextInputTest::theContextMenuOfATextBoxOffersTheProgramsUndo() {
  TWindowFixture fixture;
  auto* name = fixture.Find<QLineEdit>("Eimie");
  name->setFocus();
  // Typing one letter gives the program's undo action a step to name.
  Type(name, QStringLiteral("a"));
  QStringList offered;
  // The queued call runs inside the context menu's event loop; it records the menu's entries and
  // closes the menu so sendEvent returns.
  QTimer::singleShot(0, [&offered] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (const QAction* action : menu->actions())
      offered << action->text();
    menu->close();
  });
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(4, 4), name->mapToGlobal(QPoint(4, 4)));
  QApplication::sendEvent(name, &click);
  QVERIFY(offered.size() > 2);
  QVERIFY2(offered.contains(fixture.Find<QAction>("Cofnij1")->text()),
           qPrintable(offered.join(u'|')));
  // The program's redo entry is "&Ponów". The box's own "Przywróć" must not appear anywhere in the
  // menu.
  QVERIFY2(offered.contains(QStringLiteral("&Ponów")), qPrintable(offered.join(u'|')));
  QVERIFY(fixture.Find<QAction>("Cofnij1")->text().startsWith(QStringLiteral("&Cofnij: ")));
  for (const QString& text : offered)
    QVERIFY2(!text.contains(QStringLiteral("Przywróć")), qPrintable(text));
}

QTEST_MAIN(TTextInputTest)
#include "text_input_test.moc"
