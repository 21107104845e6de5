#include "generator/rules/creation.h"

#include "generator/rules/derived.h"
#include "generator/rules/profession.h"

namespace ostrogar {

void ShowCountersAndDerived(TCharacterSheet& sheet) {
  using T = TTraitId;
  auto& pools = sheet.pools;
  const auto level = [&](TTraitId id) { return std::int64_t{sheet.TraitValue(id)}; };
  sheet.SetNumber(TTextField::EPozostalo, pools.PozostalePunkty);
  pools.umiejetnosci_punkty = Wrap32((level(T::Intelekt) + level(T::Wola)) * 3 + 15);
  sheet.SetNumber(TTextField::EUmiejetnosci, pools.umiejetnosci_punkty);
  RecomputeDerived(sheet);
  pools.ilosc_umiejetnossci = Wrap32(level(T::Intelekt) * 3);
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
