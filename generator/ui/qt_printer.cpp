#include "generator/ui/qt_printer.h"

#include <QAction>
#include <QApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

#include "common/user_error.h"
#include "desktop/dialog_parent.h"
#include "desktop/qt_translation.h"
#include "generator/paper/paper_output.h"
#include "generator/paper/pdf_document.h"
#include "generator/paper/sheet_fonts.h"
#include "generator/ui/widgets.h"

namespace ostrogar {
namespace {

constexpr char kPrintFailed[] = "Wydruk nie powiódł się.";

// Pages are drawn from the paper's corner, so the printer paints the whole sheet of paper.
void PreparePrinter(QPrinter& printer, const TPrintDocument& document) {
  printer.setFullPage(true);
  // Printed to a PDF file, the job's name becomes the file's title: the character's name.
  const bool pdf = printer.outputFormat() == QPrinter::PdfFormat;
  printer.setDocName(FromUtf8(pdf ? PdfTitle(document) : document.title));
  printer.setCreator(QStringLiteral("ostrogar"));
}

// Printing to a file proposes the document's file. The desktop's printer stays the choice: a
// PDF file named alone would make printing to it the choice.
void ProposeFile(QPrinter& printer, const TPrintDocument& document) {
  if (document.proposedFile.empty()) return;
  printer.setOutputFileName(FromPath(document.proposedFile));
  printer.setOutputFormat(QPrinter::NativeFormat);
}

// A text the sheet's fonts cannot draw is refused before a dialog asks for a printer; the
// dialog then shows the document's names and proposed file.
void PrepareForDialog(QPrinter& printer, const TPrintDocument& document) {
  CheckDrawable(LayOutForPaper(document));
  PreparePrinter(printer, document);
  ProposeFile(printer, document);
}

}  // namespace

bool TQtPrinter::Print(const TPrintDocument& document) {
  QPrinter printer(QPrinter::HighResolution);
  PrepareForDialog(printer, document);
  QPrintDialog dialog(&printer, otv::DialogParent());
  dialog.setObjectName(QStringLiteral("DDrukuj"));
  otv::WatchPrintSystemTexts(&dialog);
  if (dialog.exec() != QDialog::Accepted) return false;
  PrintDocument(document, printer);
  return true;
}

// The preview paints the pages for the printer as set in it; its print button paints them
// once more on the printer itself, so the printout is what was previewed.
TPreviewEnd TQtPrinter::Preview(const TPrintDocument& document) {
  QPrinter printer(QPrinter::HighResolution);
  PrepareForDialog(printer, document);
  QPrintPreviewDialog preview(&printer, otv::DialogParent());
  preview.setObjectName(QStringLiteral("PodgladWydruku"));
  preview.setWindowTitle(QStringLiteral("Podgląd wydruku"));
  bool failed = false;
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&document, &failed](QPrinter* target) {
                     PreparePrinter(*target, document);
                     try {
                       failed = !PrintOnDevice(document, *target) || failed;
                     } catch (const otv::TUserError&) {
                       failed = true;  // checked before: nothing is left out unsaid
                     }
                   });
  ArrangePreviewTools(preview);
  otv::WatchPrintSystemTexts(&preview);
  const int end = preview.exec();
  if (failed || printer.printerState() == QPrinter::Error) throw otv::TUserError(kPrintFailed);
  if (end == kPreviewPdfAsked) return TPreviewEnd::PdfAsked;
  return end == QDialog::Accepted ? TPreviewEnd::Printed : TPreviewEnd::Closed;
}

// Print and PDF come first, where a narrow window still shows them; the tools of the view
// (zoom, pages, orientation) follow and are the ones a narrow window moves behind "»".
void ArrangePreviewTools(QPrintPreviewDialog& preview) {
  auto* tools = preview.findChild<QToolBar*>();
  if (!tools || tools->actions().isEmpty()) return;
  QAction* first = tools->actions().constFirst();
  const QString printText = QPrintPreviewDialog::tr("Print");
  for (QAction* action : tools->actions()) {
    if (action->text() != printText) continue;
    tools->removeAction(action);
    tools->insertAction(first, action);
    break;
  }
  auto* pdf = new QAction(Icon(QStringLiteral("pdf")), QStringLiteral("Zapisz jako PDF"), &preview);
  pdf->setObjectName(QStringLiteral("PodgladPdf"));
  pdf->setToolTip(QStringLiteral("Zapisz te strony jako plik PDF"));
  QObject::connect(pdf, &QAction::triggered, &preview,
                   [&preview] { preview.done(kPreviewPdfAsked); });
  tools->insertAction(first, pdf);
  tools->insertSeparator(first);
}

std::string TQtPrinter::Pdf(const TPrintDocument& document) {
  return PdfDocument(document);
}

void PrintDocument(const TPrintDocument& document, QPrinter& printer) {
  PreparePrinter(printer, document);
  if (!PrintOnDevice(document, printer) || printer.printerState() == QPrinter::Error)
    throw otv::TUserError(kPrintFailed);
}

void PrintStyledText(const TStyledText& text, const std::string& jobTitle, QPrinter& printer) {
  PrintDocument(TPrintDocument{jobTitle, {}, text}, printer);
}

}  // namespace ostrogar
