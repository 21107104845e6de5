#include "generator/rules/random_roll.h"

#include <algorithm>
#include <array>
#include <optional>

#include "generator/rules/attribute_rules.h"
#include "generator/rules/derived.h"
#include "generator/rules/skill_budget.h"

namespace ostrogar {
namespace {

using T = TTraitId;
using F = TTextField;

constexpr std::array<TTraitId, 9> kDrawOrder = {T::Kondycja, T::Zmysly,   T::Zrecznosc,
                                                T::Zwinnosc, T::Intelekt, T::Oglada,
                                                T::Wola,     T::Sila,     T::Poruszanie};
constexpr int kHighestRolledLevel = 5;
// A fair source finds a level within any possible limits long before this many draws (the
// chance that it does not is below 10^-79); a broken one must not hold the program forever.
constexpr int kMostDrawsPerAttribute = 1000;

// Redraws until the level lies within the attribute's limits; empty when no level can, or when
// the source gives none within them in many draws.
std::optional<int> DrawLevel(const TCharacterSheet& sheet, TTraitId attribute,
                             IRandomSource& random) {
  const int lowest = std::max(sheet.TraitMin(attribute), 0);
  const int highest = std::min(sheet.TraitMax(attribute), kHighestRolledLevel);
  for (int draw = 0; draw < kMostDrawsPerAttribute && lowest <= highest; ++draw) {
    const int level = random.NextFrom0To5();
    if (level >= lowest && level <= highest) return level;
  }
  return std::nullopt;
}

void ShowNoAttributePointsLeft(TCharacterSheet& sheet) {
  sheet.pools.PozostalePunkty = 0;
  sheet.SetText(F::EPozostalo, "0");
}

}  // namespace

int TLinearCongruentialRandom::NextFrom0To5() {
  seed_ = seed_ * 134775813u + 1u;
  return static_cast<int>((std::uint64_t{seed_} * 6u) >> 32);
}

void BLosujCechyClick(TCharacterSheet& sheet, IRandomSource& random) {
  const std::int64_t skillsTaken = SkillsChosen(sheet);
  const std::int64_t pointsSpent =
      std::int64_t{SkillPointBudget(sheet)} - sheet.Number(F::EUmiejetnosci);

  for (TTraitId attribute : kDrawOrder) {
    if (const auto level = DrawLevel(sheet, attribute, random)) {
      sheet.SetTraitValue(attribute, *level);
    }
  }
  ShowNoAttributePointsLeft(sheet);

  std::int64_t budget = 0;
  for (TTraitId attribute : Attributes())
    budget += CostFromLevelOne(sheet.TraitValue(attribute));
  sheet.pools.PunktyWatrosc2 = Wrap32(budget);
  sheet.SetTraitValue(T::SPunkty, Wrap32(budget));
  ShowNoAttributePointsLeft(sheet);

  sheet.pools.umiejetnosci_punkty = Wrap32(SkillPointBudget(sheet) - pointsSpent);
  sheet.pools.ilosc_umiejetnossci = Wrap32(SkillCountBudget(sheet) - skillsTaken);
  sheet.SetNumber(F::EIloscU, sheet.pools.ilosc_umiejetnossci);
  sheet.SetNumber(F::EUmiejetnosci, sheet.pools.umiejetnosci_punkty);
  RecomputeDerived(sheet);
}

}  // namespace ostrogar
