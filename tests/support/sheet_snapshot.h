#pragma once

#include <string>
#include <vector>

#include "generator/model/character_sheet.h"

namespace ostrogar::testing {

// Every trait, counter, text, list, check box, slider and maneuver of the sheet, one line each,
// so that two sheets can be compared field by field and a difference names its field. Without
// the human marks it leaves out what alone tells a human from a plain race: the race text,
// czlowiek, punc_poz and the two bonus labels.
std::vector<std::string> Snapshot(const TCharacterSheet& sheet, bool withHumanMarks = true);

}  // namespace ostrogar::testing
