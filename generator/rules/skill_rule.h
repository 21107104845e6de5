#pragma once

#include "generator/model/character_sheet.h"

// The one rule of all 83 skills. Taking a skill (0 to 1) costs no points but one of the skills
// still to learn; raising it to level n >= 2 costs n skill points. A human pays for the innate
// (racial) skills from a bonus of 5 points first.
namespace ostrogar {

// A skill the race gave: it has a floor and no loaded file marked it as not innate.
bool IsInnate(const TCharacterSheet& sheet, TTraitId skill);

// Whether the character has the skill at all: every level but 0 counts, a negative one that only
// an edited file can bring included.
bool HasSkill(const TCharacterSheet& sheet, TTraitId skill);

// Whether a step of this skill is paid from the human innate bonus first.
bool IsBonusEligible(const TCharacterSheet& sheet, TTraitId skill);

void SPlywanieChangingEx(TCharacterSheet& sheet, TTraitId skill, int target, TStepDirection d);

}  // namespace ostrogar
