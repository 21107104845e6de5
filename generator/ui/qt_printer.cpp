#include "generator/ui/qt_printer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTextDocument>

#include "common/user_error.h"
#include "generator/ui/styled_document.h"
#include "generator/ui/widgets.h"

namespace ostrogar {

bool TQtPrinter::Print(const TStyledText& text, const std::string& jobTitle) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, QApplication::activeWindow());
  dialog.setObjectName(QStringLiteral("DDrukuj"));
  if (dialog.exec() != QDialog::Accepted) return false;
  PrintStyledText(text, jobTitle, printer);
  return true;
}

void PrintStyledText(const TStyledText& text, const std::string& jobTitle, QPrinter& printer) {
  QTextDocument document;
  WriteStyledText(document, text);
  document.setDocumentMargin(0);
  // A document with a page size is printed as laid out, page by page, scaled from the screen's
  // resolution to the printer's; without one it would get margins and page numbers.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double screenDpi = screen ? screen->logicalDotsPerInchY() : 96.0;
  const double scale = screenDpi / printer.logicalDpiY();
  document.setPageSize(QSizeF(printer.width() * scale, printer.height() * scale));
  printer.setDocName(FromUtf8(jobTitle));
  document.print(&printer);
  if (printer.printerState() == QPrinter::Error) throw otv::TUserError("Wydruk nie powiódł się.");
}

}  // namespace ostrogar
