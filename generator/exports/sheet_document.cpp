/*
 * Builds the TPrintDocument for one of three print layouts. The designed layout gets a sheet
 * description, and the two text layouts get either the caller's formatted text or a fresh styled
 * rendering.
 */
#include "generator/exports/sheet_document.h"

#include <utility>

#include "generator/model/field_ids.h"
#include "generator/sheet/sheet_description.h"
#include "generator/sheet/sheet_renderer.h"
#include "generator/sheet/sheet_stamp.h"
#include "generator/sheet/styled_runs.h"

namespace ostrogar {

TSheetLayout TextLayoutOf(TPrintLayout layout) {
  // Designed maps to Card, so a text view asked for with the designed layout shows the card.
  return layout == TPrintLayout::Description ? TSheetLayout::Description : TSheetLayout::Card;
}

TPrintDocument SheetDocument(const TCharacterSheet& sheet, TPrintLayout layout,
                             const TSheetStamp& stamp, std::optional<TStyledText> formatted) {
  TPrintDocument document;
  document.characterName = sheet.Text(TTextField::Eimie);
  // The designed sheet ignores both `formatted` and the stamp, and it returns early with its fixed
  // layout name.
  if (layout == TPrintLayout::Designed) {
    document.content = DescribeSheet(sheet);
    document.layoutName = kDesignedLayoutName;
    return document;
  }
  const TSheetLayout text = TextLayoutOf(layout);
  // A supplied formatted text is moved in as it is, so the window's formatting wins over a new
  // render.
  document.content =
      formatted ? std::move(*formatted) : StyledSheet(RenderSheet(sheet, text, stamp));
  document.layoutName = LayoutName(text);
  return document;
}

}  // namespace ostrogar
