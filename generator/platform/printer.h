#pragma once

#include <string>

#include "generator/platform/print_document.h"
#include "generator/platform/styled_text.h"

namespace ostrogar {

// How the preview ended: closed, printed from, or closed with its PDF button to save the pages
// as a PDF file.
enum class TPreviewEnd { Closed, Printed, PdfAsked };

// The desktop's printing. Every document is laid out on the chosen printer's paper within
// margins of its own, with a footer on every page; the preview shows exactly the pages that
// printing from it prints.
class IPrinter {
 public:
  virtual ~IPrinter() = default;
  // The print dialog, then the document as one job. False when the user cancelled the dialog;
  // throws otv::TUserError when the job fails.
  virtual bool Print(const TPrintDocument& document) = 0;
  // "Podgląd wydruku": the pages as they will print with the printer's settings, which the
  // preview lets the user change and print from, or save as PDF. Throws otv::TUserError when the
  // job fails.
  virtual TPreviewEnd Preview(const TPrintDocument& document) = 0;
  // The document as a PDF file on A4, in memory, for the caller to write: searchable text, the
  // character's name as the PDF's title, the program as its author and the layout's name as its
  // subject. Throws otv::TUserError when it cannot be made.
  virtual std::string Pdf(const TPrintDocument& document) = 0;

  // A text layout as the sheet box holds it, without the character's name in the footer.
  bool Print(const TStyledText& text, const std::string& jobTitle) {
    return Print(TPrintDocument{jobTitle, {}, text});
  }
};

}  // namespace ostrogar
