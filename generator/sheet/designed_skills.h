#pragma once

#include <vector>

#include "generator/model/character_sheet.h"
#include "generator/sheet/sheet_description.h"

namespace ostrogar {

// The skills the character has (any level but 0) under the headings of their governing
// attributes, in the sheet's order; then the three powers that two attributes govern, then the
// named slots of each kind. Innate skills are marked.
std::vector<TSheetGroup> DesignedSkillGroups(const TCharacterSheet& sheet);

}  // namespace ostrogar
