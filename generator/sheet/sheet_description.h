#pragma once

#include "generator/model/character_sheet.h"
#include "generator/platform/print_document.h"

// The designed character sheet of a character.
namespace ostrogar {

// What the designed sheet shows of a character: a section for everything the character has, in
// the order of the page. Sections with nothing to show are left out, but for the notes, which
// always give the player room to write.
TSheetDescription DescribeSheet(const TCharacterSheet& sheet);

}  // namespace ostrogar
