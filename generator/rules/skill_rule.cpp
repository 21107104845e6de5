/*
 * Applies one step of a skill. SPlywanieChangingEx gets the level stepped to and the direction;
 * steps between 0 and 1 move only the count of skills still to learn, and the others pay or refund
 * points. PayPrice and GiveRefund split each amount between the human innate bonus punc_poz and
 * umiejetnosci_punkty, and both counters are shown after every step.
 */
#include "generator/rules/skill_rule.h"

#include <algorithm>

namespace ostrogar {
namespace {

using F = TTextField;
using D = TStepDirection;

constexpr std::int32_t kFullBonus = 5;

void ChangeSkillsToLearn(TCharacterSheet& sheet, int delta) {
  sheet.pools.ilosc_umiejetnossci += delta;
  sheet.SetNumber(F::EIloscU, sheet.pools.ilosc_umiejetnossci);
}

void PayPrice(TCharacterSheet& sheet, TTraitId skill, std::int32_t price) {
  TPointPools& pools = sheet.pools;
  std::int32_t fromBonus = 0;
  if (IsBonusEligible(sheet, skill)) {
    // Example: bonus 3, price 4: 3 comes from the bonus and 1 from the skill points.
    fromBonus = std::min<std::int32_t>(pools.punc_poz, price);
    pools.punc_poz -= fromBonus;
  }
  pools.umiejetnosci_punkty -= std::int64_t{price} - fromBonus;
}

// The bonus is refilled first, up to its full 5 points.
void GiveRefund(TCharacterSheet& sheet, TTraitId skill, std::int32_t refund) {
  TPointPools& pools = sheet.pools;
  std::int64_t toBonus = 0;
  if (IsBonusEligible(sheet, skill) && pools.punc_poz < kFullBonus) {
    // Example: bonus 2, refund 4: 3 refills the bonus to 5 and 1 goes to the skill points.
    toBonus = std::min<std::int64_t>(std::int64_t{kFullBonus} - pools.punc_poz, refund);
    pools.punc_poz += toBonus;
  }
  pools.umiejetnosci_punkty += refund - toBonus;
}

}  // namespace

bool IsInnate(const TCharacterSheet& sheet, TTraitId skill) {
  return sheet.TraitMin(skill) != 0 && sheet.NieWrodzona(skill) == 0;
}

bool HasSkill(const TCharacterSheet& sheet, TTraitId skill) {
  return sheet.TraitValue(skill) != 0;
}

bool IsBonusEligible(const TCharacterSheet& sheet, TTraitId skill) {
  return sheet.pools.czlowiek && IsInnate(sheet, skill);
}

void SPlywanieChangingEx(TCharacterSheet& sheet, TTraitId skill, int target, TStepDirection d) {
  if (d == D::StepUp) {
    // Taking the skill uses up one of the skills still to learn and costs no points.
    if (target == 1) ChangeSkillsToLearn(sheet, -1);
    if (target >= 2) PayPrice(sheet, skill, target);
  }
  if (d == D::StepDown) {
    if (target == 0) ChangeSkillsToLearn(sheet, +1);
    // Stepping down to n gives back n + 1, the price paid to reach n + 1; 2 to 1 refunds 2, and 1
    // to 0 returns a skill to learn instead.
    if (target >= 1) GiveRefund(sheet, skill, target + 1);
  }
  sheet.SetNumber(F::EUmiejetnosci, sheet.pools.umiejetnosci_punkty);
  sheet.SetNumber(F::LPunc, sheet.pools.punc_poz);
}

}  // namespace ostrogar
