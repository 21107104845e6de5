#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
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
};

void TTextInputTest::theValidatorTakesOnlyWhatCodePage1250Holds_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("accepted");
  QTest::newRow("polish letters") << QStringLiteral("Zażółć gęślą jaźń") << true;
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
  QCOMPARE(validator.validate(text, position) == QValidator::Acceptable, accepted);
}

void TTextInputTest::typingAndPastingLeaveOutForeignCharacters() {
  TWindowFixture fixture;
  auto* name = fixture.Find<QLineEdit>("Eimie");
  name->clear();
  Type(name, QStringLiteral("Ola龍"));
  QCOMPARE(name->text(), QStringLiteral("Ola"));
  QCOMPARE(fixture.Sheet().Text(TTextField::Eimie), std::string("Ola"));

  auto* notes = fixture.Find<QPlainTextEdit>("MinfoP");
  QApplication::clipboard()->setText(QStringLiteral("Łuk Жук €"));
  notes->paste();
  Type(notes, QStringLiteral("龍!"));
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

QTEST_MAIN(TTextInputTest)
#include "text_input_test.moc"
