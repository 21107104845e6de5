#pragma once

#include <cstdint>
#include <optional>

#include "generator/model/character_sheet.h"
#include "generator/platform/print_document.h"
#include "generator/sheet/sheet_lines.h"

// The sheet as it goes on paper, in the layout the print page or otvsheet chose.
namespace ostrogar {

// The two text layouts (`RBPod`, `RBKar`) and the designed sheet (`RBGraf`).
enum class TPrintLayout : std::uint8_t { Description, Card, Designed };

// The text layout that stands for a print layout where text is asked for: the designed sheet's
// is the card.
TSheetLayout TextLayoutOf(TPrintLayout layout);

// What goes on paper: a text layout as rendered, or as `formatted` holds it (the window's box,
// with the player's formatting); the designed sheet as described. Named after the character,
// with the layout's name.
TPrintDocument SheetDocument(const TCharacterSheet& sheet, TPrintLayout layout,
                             const TSheetStamp& stamp,
                             std::optional<TStyledText> formatted = std::nullopt);

}  // namespace ostrogar
