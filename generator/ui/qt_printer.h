#pragma once

#include "generator/platform/printer.h"

class QPrinter;

namespace ostrogar {

// Qt's print dialog and print preview; the pages come from the paper layout, so the preview,
// the printout and the PDF show the same pages, text as text.
class TQtPrinter final : public IPrinter {
 public:
  using IPrinter::Print;
  bool Print(const TPrintDocument& document) override;
  bool Preview(const TPrintDocument& document) override;
  std::string Pdf(const TPrintDocument& document) override;
};

// Lays the document out on the printer's paper and prints it as one job named after the
// document's title. Throws TUserError when the printer reports an error.
void PrintDocument(const TPrintDocument& document, QPrinter& printer);

// A text layout with the given job title and nobody's name in the footer.
void PrintStyledText(const TStyledText& text, const std::string& jobTitle, QPrinter& printer);

}  // namespace ostrogar
