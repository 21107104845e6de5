/*
 * Derives the skill totals from the sheet's current Intelekt and Wola, working in 64 bits and
 * wrapping the result back to 32 bits through Wrap32.
 */
#include "generator/rules/skill_budget.h"

#include "generator/model/counter.h"

namespace ostrogar {
namespace {

constexpr int kSkillPointsOfEveryCharacter = 15;

}  // namespace

std::int32_t SkillPointBudget(const TCharacterSheet& sheet) {
  const std::int64_t levels =
      std::int64_t{sheet.TraitValue(TTraitId::Intelekt)} + sheet.TraitValue(TTraitId::Wola);
  // Example: Intelekt 2 and Wola 3 give 5 x 3 + 15 = 30.
  return Wrap32(levels * kSkillPointsPerLevel + kSkillPointsOfEveryCharacter);
}

std::int32_t SkillCountBudget(const TCharacterSheet& sheet) {
  return Wrap32(std::int64_t{sheet.TraitValue(TTraitId::Intelekt)} * kSkillsPerIntelektLevel);
}

std::int64_t SkillsChosen(const TCharacterSheet& sheet) {
  // Example: a budget of 6 with 4 still to learn gives 2 taken.
  return std::int64_t{SkillCountBudget(sheet)} - sheet.Number(TTextField::EIloscU);
}

}  // namespace ostrogar
