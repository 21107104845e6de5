#pragma once

#include <cstdint>

#include "generator/model/character_sheet.h"

// What Intelekt and Wola give to spend on skills. Every character has 15 skill points; each
// level of Intelekt or Wola adds three more, and each level of Intelekt three skills to learn.
// The attribute rules move the counters by these steps, and whoever sets the counters afresh
// starts from these totals.
namespace ostrogar {

inline constexpr int kSkillPointsPerLevel = 3;
inline constexpr int kSkillsPerIntelektLevel = 3;

// 3 x (Intelekt + Wola) + 15: the skill points before any is spent.
std::int32_t SkillPointBudget(const TCharacterSheet& sheet);

// 3 x Intelekt: how many skills the character may learn in all.
std::int32_t SkillCountBudget(const TCharacterSheet& sheet);

// How many skills the character has taken: the budget less those still to learn in EIloscU.
// Wider than the counters, so that an overspent or edited count is told as it is.
std::int64_t SkillsChosen(const TCharacterSheet& sheet);

}  // namespace ostrogar
