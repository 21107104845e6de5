/*
 * Exercises the print tab of the main window through TWindowFixture, and the print helpers
 * PrintDocument and ArrangePreviewTools. The box "MPod" shows the rendered sheet, the layout radio
 * buttons switch it, and the size and bold buttons change its character formats. Copying all puts
 * RTF, HTML and plain text on the clipboard, printing to PDF keeps every line extractable across
 * page breaks, and the designed layout turns the text tools off with a tooltip. Each test builds
 * its own fixture, so no state carries over between tests.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include "generator/sheet/sheet_renderer.h"
#include "generator/ui/qt_clipboard.h"
#include "generator/ui/qt_printer.h"
#include "generator/ui/styled_document.h"
#include "tests/support/ruled_sheet.h"
#include "window_fixture.h"

using namespace ostrogar;
using namespace ostrogar::testing;

namespace {

void ShowPrintPage(TWindowFixture& fixture) {
  // The tab index comes from the TPage enumerator, so this keeps working if the tabs are
  // reordered, as long as the enumerator follows them.
  fixture.Find<QTabWidget>("PageControl1")->setCurrentIndex(static_cast<int>(TPage::TabDrukowanie));
}

// The format of the first character of a line of the box.
QTextCharFormat FormatOfLine(QTextEdit* box, int line) {
  // A cursor reports the format of the character before it, so the cursor is moved one character
  // into the block. Line numbers start at zero.
  QTextCursor cursor(box->document()->findBlockByNumber(line));
  cursor.movePosition(QTextCursor::NextCharacter);
  return cursor.charFormat();
}

void Click(TWindowFixture& fixture, const char* name) {
  fixture.Find<QAbstractButton>(name)->click();
}

}  // namespace

class TPrintPageTest : public QObject {
  Q_OBJECT

 private slots:
  void showingThePageRendersTheSheetAndTheLayoutButtonsSwitchIt();
  void sizeAndBoldToolsActOnTheBox();
  void copyAllPutsThreeFormsOnTheClipboard();
  void printingToPdfKeepsTheTextSearchable();
  void theDesignedSheetTurnsTheTextToolsOffAndSaysWhy();
  void thePreviewShowsItsPrintAndPdfButtonsAt1024Pixels();
};

void TPrintPageTest::showingThePageRendersTheSheetAndTheLayoutButtonsSwitchIt() {
  TWindowFixture fixture;
  auto* box = fixture.Find<QTextEdit>("MPod");
  QVERIFY(box->isReadOnly());
  QCOMPARE(box->lineWrapMode(), QTextEdit::NoWrap);
  // The name is set before the tab is shown, and the box is then expected to hold it on a line of
  // its own followed by a space.
  fixture.Sheet().SetText(TTextField::Eimie, "Żegota");
  ShowPrintPage(fixture);
  QVERIFY(box->fontInfo().fixedPitch());
  QVERIFY(
      box->toPlainText().startsWith(QStringLiteral("---------------------------------------\n")));
  QVERIFY(box->toPlainText().contains(QStringLiteral("\nŻegota \n")));
  // The second line is the name line, rendered at 12 pt bold.
  QCOMPARE(FormatOfLine(box, 1).fontPointSize(), 12.0);
  QCOMPARE(FormatOfLine(box, 1).fontWeight(), int(QFont::Bold));
  // " Poruszanie: 1" appears only in the layout chosen by "RBKar". Switching back to "RBPod"
  // removes it again and clears the sheet's flag.
  QVERIFY(!box->toPlainText().contains(QStringLiteral(" Poruszanie: 1")));

  fixture.Find<QRadioButton>("RBKar")->click();
  QVERIFY(fixture.Sheet().IsChecked(TCheckField::RBKar));
  QVERIFY(box->toPlainText().contains(QStringLiteral("\n Poruszanie: 1\n")));
  fixture.Find<QRadioButton>("RBPod")->click();
  QVERIFY(!fixture.Sheet().IsChecked(TCheckField::RBKar));
  QVERIFY(!box->toPlainText().contains(QStringLiteral(" Poruszanie: 1")));
}

void TPrintPageTest::sizeAndBoldToolsActOnTheBox() {
  TWindowFixture fixture;
  ShowPrintPage(fixture);
  auto* box = fixture.Find<QTextEdit>("MPod");
  // After three enlargements both the 10 pt first line and the 12 pt name line read 13 pt, and the
  // whole text is left selected.
  for (int i = 0; i < 3; ++i)
    Click(fixture, "GPOwieksz");
  QCOMPARE(FormatOfLine(box, 0).fontPointSize(), 13.0);
  QCOMPARE(FormatOfLine(box, 1).fontPointSize(), 13.0);
  QVERIFY(box->textCursor().hasSelection());

  // This restores the sizes the sheet was rendered with: 10 pt for the first line and 12 pt for
  // the name.
  Click(fixture, "GCzcionkaNormal");
  QCOMPARE(FormatOfLine(box, 0).fontPointSize(), 10.0);
  QCOMPARE(FormatOfLine(box, 1).fontPointSize(), 12.0);

  // Fifteen reductions from 10 pt end at 1 pt, so the size stops there instead of going lower.
  for (int i = 0; i < 15; ++i)
    Click(fixture, "GZmniejsz");
  QCOMPARE(FormatOfLine(box, 0).fontPointSize(), 1.0);
  Click(fixture, "GCzcionkaNormal");

  // The heading "Postać": bold off, then on again.
  const QTextBlock heading = box->document()->findBlockByNumber(13);
  QCOMPARE(heading.text(), QStringLiteral("Postać"));
  // The selection spans the whole heading block, so bold toggles just that line: off on the first
  // click, back on with the second.
  QTextCursor selection(heading);
  selection.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  box->setTextCursor(selection);
  Click(fixture, "GBold");
  QCOMPARE(FormatOfLine(box, 13).fontWeight(), int(QFont::Normal));
  Click(fixture, "GBold");
  QCOMPARE(FormatOfLine(box, 13).fontWeight(), int(QFont::Bold));
}

void TPrintPageTest::copyAllPutsThreeFormsOnTheClipboard() {
  TWindowFixture fixture;
  ShowPrintPage(fixture);
  // The fixture's clipboard only records; the Qt one goes to the desktop's clipboard.
  TQtClipboard clipboard;
  Click(fixture, "GKopiujAll");
  // The fixture's recorded RTF declares code page 1250.
  QVERIFY(fixture.clipboard.content.rtf.starts_with("{\\rtf1\\ansi\\ansicpg1250"));
  // Passing the recorded content on to the desktop clipboard shows that all three forms survive:
  // plain text, HTML and "text/rtf".
  clipboard.Put(fixture.clipboard.content);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  QVERIFY(data->text().startsWith(QStringLiteral("---------------------------------------\n")));
  QVERIFY(data->hasHtml());
  QVERIFY(data->data(QStringLiteral("text/rtf")).startsWith("{\\rtf1"));
}

void TPrintPageTest::printingToPdfKeepsTheTextSearchable() {
  TRuledSheet sheet;
  sheet.SetText(TTextField::Eimie, "Żółć Gęślą");
  // A sheet long enough for three pages.
  sheet.SetChecked(TCheckField::CDolacz, true);
  otv::TPackedLines notes;
  // 150 note lines, each carrying its own number, so every line can be looked for separately in
  // the extracted text.
  for (int i = 0; i < 150; ++i)
    notes.push_back("Zażółć gęślą jaźń, wiersz " + std::to_string(i));
  sheet.SetLines(TLinesField::MInfo, notes);
  const TStyledText text =
      StyledSheet(RenderSheet(sheet, TSheetLayout::Card, {"13.12.2026", "11:45:07"}));

  QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("karta.pdf"));
  // The PDF file is written by QPrinter, and the external tools only read it back.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  // The character's name is passed as the document's title, and pdfinfo is later expected to
  // report it.
  PrintDocument({kPrintTitle, "Żółć Gęślą", text}, printer);
  QFile file(pdf);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  QVERIFY(bytes.startsWith("%PDF"));

  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  // The check skips only after the PDF has been written and its header checked.
  if (pdftotext.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
  QProcess extract;
  // "-layout" keeps each sheet line on one output line, and "-" sends the text to standard output.
  extract.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  QVERIFY(extract.waitForFinished(30000));
  QProcess info;
  // Only pdftotext is looked up before skipping; this call assumes pdfinfo lies beside it.
  info.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {pdf});
  QVERIFY(info.waitForFinished(30000));
  // A printout to a PDF file is titled with the character's name.
  QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("Żółć Gęślą")));
  const QString extracted = QString::fromUtf8(extract.readAllStandardOutput());
  QVERIFY(extracted.contains(QStringLiteral("Żółć Gęślą")));
  QVERIFY(extracted.contains(QStringLiteral("Żywotność i stany zdrowia")));
  QVERIFY(extracted.count(QLatin1Char('\f')) >= 2);  // more than two pages
  // Every line of the sheet is found whole, across the page breaks.
  for (int i = 0; i < 150; ++i) {
    const QString line = QStringLiteral("Zażółć gęślą jaźń, wiersz %1").arg(i);
    QVERIFY2(extracted.contains(line + QLatin1Char('\n')), qPrintable(line));
  }
}

// The designed sheet is a picture of the page: the tools that copy, size or embolden the text
// of the box are off, each saying why, and come back with a text layout.
void TPrintPageTest::theDesignedSheetTurnsTheTextToolsOffAndSaysWhy() {
  TWindowFixture fixture;
  ShowPrintPage(fixture);
  const char* const tools[] = {"GKopiujAll",      "GKopiuj",   "GPOwieksz",
                               "GCzcionkaNormal", "GZmniejsz", "GBold"};
  const char* const others[] = {"GDrukuj", "GPodglad", "GEksportPdf", "Gzapszrtf", "Gzapisz"};
  // The tooltip is saved before switching, to check that the text layout brings the same one back.
  const QString hint = fixture.Find<QWidget>("GKopiuj")->toolTip();
  // "RBGraf" picks the designed sheet. The print, preview, PDF and save buttons stay on, while the
  // six text tools go off.
  Click(fixture, "RBGraf");
  for (const char* tool : tools) {
    QVERIFY2(!fixture.Find<QWidget>(tool)->isEnabled(), tool);
    QCOMPARE(fixture.Find<QWidget>(tool)->toolTip(),
             QStringLiteral("Dostępne tylko przy tekstowym stylu wydruku"));
  }
  for (const char* other : others)
    QVERIFY2(fixture.Find<QWidget>(other)->isEnabled(), other);

  Click(fixture, "RBKar");
  for (const char* tool : tools)
    QVERIFY2(fixture.Find<QWidget>(tool)->isEnabled(), tool);
  QCOMPARE(fixture.Find<QWidget>("GKopiuj")->toolTip(), hint);
}

// A window 1024 pixels wide shows the preview's print and PDF buttons; the PDF button ends the
// preview asking for the PDF file.
void TPrintPageTest::thePreviewShowsItsPrintAndPdfButtonsAt1024Pixels() {
  QPrinter printer;
  QPrintPreviewDialog preview(&printer);
  // The preview tools are arranged before the window is sized and shown.
  ArrangePreviewTools(preview);
  preview.resize(1024, 700);
  preview.show();
  QVERIFY(QTest::qWaitForWindowExposed(&preview));
  auto* tools = preview.findChild<QToolBar*>();
  QVERIFY(tools);
  auto* pdf = preview.findChild<QAction*>(QStringLiteral("PodgladPdf"));
  QAction* print = nullptr;
  for (QAction* action : tools->actions())
    if (action->text() == QPrintPreviewDialog::tr("Print")) print = action;
  QVERIFY(pdf && print);
  for (QAction* action : {print, pdf}) {
    QWidget* button = tools->widgetForAction(action);
    QVERIFY2(button && button->isVisible(), qPrintable(action->text()));
    // The button must lie wholly within the toolbar, not be cut off at its edge or pushed past it.
    QVERIFY(tools->rect().contains(button->geometry()));
  }
  // The queued trigger fires inside exec's event loop, and the PDF action ends the preview with
  // kPreviewPdfAsked.
  QTimer::singleShot(0, pdf, &QAction::trigger);
  QCOMPARE(preview.exec(), kPreviewPdfAsked);
}

QTEST_MAIN(TPrintPageTest)
#include "print_page_test.moc"
