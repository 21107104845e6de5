#pragma once

#include <string>
#include <variant>

#include "generator/platform/styled_text.h"
#include "generator/sheet/paper_page.h"
#include "generator/sheet/sheet_description.h"

namespace ostrogar {

inline constexpr char kPrintTitle[] = "O:TV KL";

// What goes on paper: one of the text layouts as the sheet box holds it, or the designed
// sheet. The title names the print job and the PDF; the character's name stands in every
// page's footer and is the PDF's subject.
struct TPrintDocument {
  std::string title = kPrintTitle;
  std::string characterName;
  std::variant<TStyledText, TSheetDescription> content;
  friend bool operator==(const TPrintDocument&, const TPrintDocument&) = default;
};

// The document on pages of the given paper.
TPaperPages LayOutDocument(const TPrintDocument& document, const ITextMeasure& measure,
                           const TPageFormat& format = {});

}  // namespace ostrogar
