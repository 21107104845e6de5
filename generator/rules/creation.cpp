/*
 * Fills in the counters and derived values that a new, reset or randomly rolled sheet starts from.
 * The attribute points left are the SPunkty budget minus the attribute minima.
 */
#include "generator/rules/creation.h"

#include "generator/rules/derived.h"
#include "generator/rules/profession.h"
#include "generator/rules/skill_budget.h"

namespace ostrogar {

void ShowCountersAndDerived(TCharacterSheet& sheet) {
  auto& pools = sheet.pools;
  sheet.SetNumber(TTextField::EPozostalo, pools.PozostalePunkty);
  pools.umiejetnosci_punkty = SkillPointBudget(sheet);
  sheet.SetNumber(TTextField::EUmiejetnosci, pools.umiejetnosci_punkty);
  RecomputeDerived(sheet);
  pools.ilosc_umiejetnossci = SkillCountBudget(sheet);
  sheet.SetNumber(TTextField::EIloscU, pools.ilosc_umiejetnossci);
}

void ComputeCreationState(TCharacterSheet& sheet) {
  auto& pools = sheet.pools;
  std::int64_t minima = 0;
  for (TTraitId id : Attributes())
    minima += sheet.TraitMin(id);
  pools.PunktyWatrosc2 = sheet.TraitValue(TTraitId::SPunkty);
  pools.PozostalePunkty = Wrap32(sheet.TraitValue(TTraitId::SPunkty) - minima);
  ShowCountersAndDerived(sheet);
  pools.czlowiek = false;
  pools.punc_poz = 0;
  ClearProfession(sheet);
}

}  // namespace ostrogar
