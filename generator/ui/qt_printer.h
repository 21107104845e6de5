#pragma once

#include "generator/platform/printer.h"

class QPrinter;
class QPrintPreviewDialog;

namespace ostrogar {

// Qt's print dialog and print preview; the pages come from the paper layout, so the preview,
// the printout and the PDF show the same pages, text as text.
class TQtPrinter final : public IPrinter {
 public:
  using IPrinter::Print;
  bool Print(const TPrintDocument& document) override;
  TPreviewEnd Preview(const TPrintDocument& document) override;
  std::string Pdf(const TPrintDocument& document) override;
};

// Lays the document out on the printer's paper and prints it as one job named after the
// document's title. Throws TUserError when the printer reports an error.
void PrintDocument(const TPrintDocument& document, QPrinter& printer);

// The preview ends with this when its PDF button was used.
inline constexpr int kPreviewPdfAsked = 2;

// The preview's print button and a PDF button first in its tool bar, where a window 1024 pixels
// wide still shows them.
void ArrangePreviewTools(QPrintPreviewDialog& preview);

// A text layout with the given job title and nobody's name in the footer.
void PrintStyledText(const TStyledText& text, const std::string& jobTitle, QPrinter& printer);

}  // namespace ostrogar
