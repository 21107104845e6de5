#pragma once

#include "generator/model/character_sheet.h"

// The one rule of all 83 skills. Taking a skill (0 to 1) costs no points but one of the skills
// still to learn; raising it to level n >= 2 costs n skill points. A human pays for the innate
// (racial) skills from a bonus of 5 points first.
namespace ostrogar {

// Whether a step of this skill is paid from the human innate bonus first.
bool IsBonusEligible(const TCharacterSheet& sheet, TTraitId skill);

void SPlywanieChangingEx(TCharacterSheet& sheet, TTraitId skill, int target, TStepDirection d);

}  // namespace ostrogar
