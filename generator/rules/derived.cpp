#include "generator/rules/derived.h"

#include <algorithm>

#include "generator/model/counter.h"
#include "generator/powers/maneuver_tab.h"

namespace ostrogar {
namespace {

using T = TTraitId;
using F = TTextField;

std::int64_t Level(const TCharacterSheet& sheet, TTraitId id) {
  return sheet.TraitValue(id);
}

}  // namespace

std::int32_t DefenceModifier(int level) {
  return Wrap32((std::int64_t{level} + 1) / 2);
}

void WritePhysicalDefences(TCharacterSheet& sheet) {
  const std::int64_t mod = sheet.Number(F::FMod);
  sheet.SetNumber(F::FD, Wrap32(mod));
  sheet.SetNumber(F::FB, Wrap32(mod + Level(sheet, T::Walkabronia)));
  sheet.SetNumber(F::FW, Wrap32(mod + Level(sheet, T::Walkawrecz)));
}

void WriteMagicalDefences(TCharacterSheet& sheet) {
  const std::int64_t mod = sheet.Number(F::MMod);
  sheet.SetNumber(F::MC, Wrap32(mod + Level(sheet, T::Magia)));
  sheet.SetNumber(F::MM, Wrap32(mod + Level(sheet, T::Modlitwy)));
  sheet.SetNumber(F::MZ, Wrap32(mod + Level(sheet, T::Znaki)));
}

namespace {

void WriteDefences(TCharacterSheet& sheet) {
  WritePhysicalDefences(sheet);
  WriteMagicalDefences(sheet);
}

void WriteSpeeds(TCharacterSheet& sheet) {
  sheet.SetNumber(F::Eszm, 8 * Level(sheet, T::Poruszanie) + 16);
  sheet.SetNumber(F::Eszybw, 5 * Level(sheet, T::Poruszanie) + 5);
}

void WriteVitality(TCharacterSheet& sheet) {
  sheet.SetNumber(F::EZyw, 3 * Level(sheet, T::Kondycja) + 20);
}

void WriteCombatPoints(TCharacterSheet& sheet) {
  const std::int64_t best =
      MaxOf4(sheet.TraitValue(T::Walkawrecz), sheet.TraitValue(T::Walkabronia),
             sheet.TraitValue(T::Strzelanie), sheet.TraitValue(T::Rzucanie));
  const std::int64_t pool = 2 * (best + Level(sheet, T::Zwinnosc) + Level(sheet, T::Kondycja));
  sheet.SetNumber(F::EPW, Wrap32(pool + sheet.pools.driada_dod_punkty));
}

void WritePowerPoints(TCharacterSheet& sheet) {
  const std::int64_t best = MaxOf4(sheet.TraitValue(T::Magia), sheet.TraitValue(T::Modlitwy),
                                   sheet.TraitValue(T::Znaki), sheet.TraitValue(T::Koncentracja));
  const std::int64_t pool = 2 * (best + Level(sheet, T::Wola) + Level(sheet, T::Zrecznosc));
  sheet.SetNumber(F::EPM, Wrap32(pool + sheet.pools.driada_dod_punkty));
}

void WriteHealthStages(TCharacterSheet& sheet) {
  const auto stages = SplitVitality(sheet.Number(F::EZyw));
  sheet.SetNumber(F::EZdrowy, stages[0]);
  sheet.SetNumber(F::EPoobijany, stages[1]);
  sheet.SetNumber(F::EPokaleczony, stages[2]);
  sheet.SetNumber(F::EUmierajacy, stages[3]);
}

bool GovernsManeuvers(TTraitId spinner) {
  return spinner == T::Walkawrecz || spinner == T::Walkabronia || spinner == T::Strzelanie ||
         spinner == T::Rzucanie;
}

}  // namespace

std::int32_t MaxOf4(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
  return std::max({a, b, c, d});
}

std::array<std::int32_t, 4> SplitVitality(std::int32_t z) {
  const std::int32_t q = z / 4;
  const std::int32_t r = z % 4;
  const std::int32_t a1 = r >= 1 ? q + 1 : q;
  const std::int32_t a2 = r >= 2 ? q + 1 : q;
  const std::int32_t a3 = r >= 3 ? q + 1 : q;
  return {a1, Wrap32(std::int64_t{a1} + a2), Wrap32(std::int64_t{a1} + a2 + a3), z};
}

void RecomputeDerived(TCharacterSheet& sheet) {
  sheet.SetNumber(F::FMod, DefenceModifier(sheet.TraitValue(T::Zwinnosc)));
  WritePhysicalDefences(sheet);
  sheet.SetNumber(F::MMod, DefenceModifier(sheet.TraitValue(T::Wola)));
  WriteMagicalDefences(sheet);
  WriteSpeeds(sheet);
  sheet.SetNumber(F::Eudzw, 5 * Level(sheet, T::Sila) + 10);
  sheet.SetNumber(F::Eudzwm, 50 * Level(sheet, T::Sila) - 10);
  WriteVitality(sheet);
  WriteCombatPoints(sheet);
  WritePowerPoints(sheet);
  WriteHealthStages(sheet);
}

void FModChange(TCharacterSheet& sheet) {
  WriteDefences(sheet);
}

void MModChange(TCharacterSheet& sheet) {
  WriteDefences(sheet);
}

void SKondycjaMouseUp(TCharacterSheet& sheet, TTraitId /*spinner*/) {
  WriteSpeeds(sheet);
  sheet.SetNumber(F::Eudzw, 15 * Level(sheet, T::Sila));
  sheet.SetNumber(F::Eudzwm, 50 * Level(sheet, T::Sila) - 10);
  WriteVitality(sheet);
  WriteCombatPoints(sheet);
  WritePowerPoints(sheet);
  WriteDefences(sheet);
  WriteHealthStages(sheet);
}

void SWalkabroniaMouseUp(TCharacterSheet& sheet, TTraitId spinner) {
  WriteDefences(sheet);
  WriteCombatPoints(sheet);
  WritePowerPoints(sheet);
  if (GovernsManeuvers(spinner)) TabManewryShow(sheet);
}

}  // namespace ostrogar
