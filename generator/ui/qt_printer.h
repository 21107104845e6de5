#pragma once

#include "generator/platform/printer.h"

class QPrinter;
class QTextDocument;

namespace ostrogar {

// Qt's print dialog, then the sheet through QTextDocument: a PDF printed to a file keeps the
// text searchable, and pages break between lines.
class TQtPrinter final : public IPrinter {
 public:
  bool Print(const TStyledText& text, const std::string& jobTitle) override;
};

// Lays the text over the printable area of the printer's pages, with no margins of its own,
// and prints it as one job. Throws TUserError when the printer reports an error.
void PrintStyledText(const TStyledText& text, const std::string& jobTitle, QPrinter& printer);

}  // namespace ostrogar
