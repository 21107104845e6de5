/*
 * Applies the price of attribute steps to the attribute point pool and keeps the counter fields in
 * step. Each change rule gets the level about to be reached and the step's direction; StepNone
 * only refreshes what is shown. Zwinnosc and Wola first write their defence modifier from that
 * level. Then they recompute the defences that read the modifier back, so the defences use the new
 * modifier before the level is stored.
 */
#include "generator/rules/attribute_rules.h"

#include "generator/model/counter.h"
#include "generator/rules/derived.h"
#include "generator/rules/skill_budget.h"

namespace ostrogar {
namespace {

using F = TTextField;
using D = TStepDirection;

// Charges the price of the level being reached, or gives back the price of the level being left.
void PayForAttributeLevel(TCharacterSheet& sheet, int target, TStepDirection d) {
  // Rising from 3 to 4 charges 4. Falling from 4 to 3 has target 3 and refunds 3 + 1 = 4, so a
  // round trip leaves the pool unchanged.
  if (d == D::StepUp) sheet.pools.PozostalePunkty -= target;
  if (d == D::StepDown) sheet.pools.PozostalePunkty += target + 1;
}

void ShowPozostalo(TCharacterSheet& sheet) {
  sheet.SetNumber(F::EPozostalo, sheet.pools.PozostalePunkty);
}

}  // namespace

std::int32_t CostFromLevelOne(int level) {
  if (level < 2) return 0;
  const std::int64_t n = level;
  // Computed in 64 bits before narrowing: level 4 gives 4·5/2 − 1 = 9, which is 2 + 3 + 4.
  return Wrap32(n * (n + 1) / 2 - 1);
}

void SPunktyChangingEx(TCharacterSheet& sheet, TTraitId, int target, TStepDirection d) {
  // SPunkty is the budget itself, so each step of it moves the points left by one in the same
  // direction, and its new value is recorded in PunktyWatrosc2.
  if (d == D::StepUp) sheet.pools.PozostalePunkty += 1;
  if (d == D::StepDown) sheet.pools.PozostalePunkty -= 1;
  if (d != D::StepNone) sheet.pools.PunktyWatrosc2 = target;
  ShowPozostalo(sheet);
}

void SKondycjaChangingEx(TCharacterSheet& sheet, TTraitId, int target, TStepDirection d) {
  PayForAttributeLevel(sheet, target, d);
  ShowPozostalo(sheet);
}

void SZwinnoscChangingEx(TCharacterSheet& sheet, TTraitId id, int target, TStepDirection d) {
  SKondycjaChangingEx(sheet, id, target, d);
  if (d != D::StepNone) ShowStepValues(sheet, id, target);
  WritePhysicalDefences(sheet);
}

void SIntelektChangingEx(TCharacterSheet& sheet, TTraitId, int target, TStepDirection d) {
  if (d != D::StepNone) {
    const int sign = d == D::StepUp ? 1 : -1;
    PayForAttributeLevel(sheet, target, d);
    sheet.pools.umiejetnosci_punkty += sign * kSkillPointsPerLevel;
    sheet.pools.ilosc_umiejetnossci += sign * kSkillsPerIntelektLevel;
    sheet.SetNumber(F::EIloscU, sheet.pools.ilosc_umiejetnossci);
  }
  ShowPozostalo(sheet);
}

void SWolaChangingEx(TCharacterSheet& sheet, TTraitId id, int target, TStepDirection d) {
  if (d != D::StepNone) {
    PayForAttributeLevel(sheet, target, d);
    sheet.pools.umiejetnosci_punkty +=
        d == D::StepUp ? kSkillPointsPerLevel : -kSkillPointsPerLevel;
  }
  ShowPozostalo(sheet);
  if (d != D::StepNone) ShowStepValues(sheet, id, target);
  WriteMagicalDefences(sheet);
}

// The attribute rules change the skill points without showing them; every accepted attribute
// step changes "Pozostało", and this event brings the skill points on screen.
void EPozostaloChange(TCharacterSheet& sheet) {
  sheet.SetRed(F::EPozostalo, sheet.Number(F::EPozostalo) < 0);
  sheet.SetNumber(F::EUmiejetnosci, sheet.pools.umiejetnosci_punkty);
}

void EUmiejetnosciChange(TCharacterSheet& sheet) {
  sheet.SetRed(F::EUmiejetnosci, sheet.Number(F::EUmiejetnosci) < 0);
  sheet.SetRed(F::EIloscU, sheet.Number(F::EIloscU) < 0);
}

}  // namespace ostrogar
