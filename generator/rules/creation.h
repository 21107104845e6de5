#pragma once

#include "generator/model/character_sheet.h"

namespace ostrogar {

// The counters and derived values of a freshly created sheet, computed from its defaults:
// 26 attribute points left, 21 skill points, 3 skills to learn, and the derived values of
// level-1 attributes.
void ComputeCreationState(TCharacterSheet& sheet);

// Shows the attribute points left, sets the skill points and the skills to learn from Intelekt
// and Wola, and recomputes every derived value: what follows a new character, a reset and a
// random roll.
void ShowCountersAndDerived(TCharacterSheet& sheet);

}  // namespace ostrogar
