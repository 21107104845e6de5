/*
 * Chooses the layout by what the document holds: styled text goes to LayOutStyledText with the
 * character name, and anything else is taken as a sheet description.
 */
#include "generator/sheet/document_layout.h"

#include "generator/sheet/sheet_pages.h"
#include "generator/sheet/text_pages.h"

namespace ostrogar {

TPaperPages LayOutDocument(const TPrintDocument& document, const ITextMeasure& measure,
                           const TPageFormat& format) {
  if (const auto* text = std::get_if<TStyledText>(&document.content))
    return LayOutStyledText(*text, document.characterName, measure, format);
  // std::get throws std::bad_variant_access if the content is neither alternative.
  return LayOutSheet(std::get<TSheetDescription>(document.content), measure, format);
}

}  // namespace ostrogar
