#include "generator/storage/character_file_apply.h"

#include <algorithm>
#include <cstdint>

#include "generator/model/counter.h"
#include "generator/rules/character_reset.h"
#include "generator/rules/derived.h"
#include "generator/rules/profession.h"
#include "generator/storage/character_file_reader.h"
#include "generator/storage/file_layout.h"

namespace ostrogar {
namespace {

using F = TTextField;

std::size_t Slot(TTraitId id) {
  return static_cast<std::size_t>(Position(id) - 1);
}

// All minima first, then all maxima, then the values, each clamped into the bounds just set.
void ApplyTraits(TCharacterSheet& sheet, const TFileSheetPart& part) {
  for (TTraitId id : Traits())
    sheet.SetTraitMin(id, part.minima[Slot(id)]);
  for (TTraitId id : Traits())
    sheet.SetTraitMax(id, part.maxima[Slot(id)]);
  for (TTraitId id : Traits())
    sheet.SetTraitValue(id, part.values[Slot(id)]);
  for (const TSlotGroupLines& group : kSlotNameLines) {
    for (int i = 0; i < 4; ++i) {
      const int position = Position(group.firstSlot) + i;
      const auto name = static_cast<std::size_t>(position - otv::kFirstSlotSkillPosition);
      sheet.SetSlotName(TraitAt(position), part.slotNames[name]);
    }
  }
}

// What the rules moved while the values were set is overwritten with what the file holds.
void ApplyCountersAndTexts(TCharacterSheet& sheet, const TFileSheetPart& part) {
  TPointPools& pools = sheet.pools;
  pools.driada_dod_punkty = part.driada_dod_punkty;
  sheet.SetTraitValue(TTraitId::SPunkty, part.budget);
  pools.PunktyWatrosc2 = part.PunktyWatrosc2;
  pools.PozostalePunkty = part.PozostalePunkty;
  sheet.SetNumber(F::EPozostalo, pools.PozostalePunkty);
  pools.czlowiek = part.czlowiek;
  pools.punc_poz = part.punc_poz;
  sheet.SetVisible(F::LPunc, part.lPuncShown);
  sheet.SetVisible(F::Lplus, part.lPlusShown);
  sheet.SetText(F::ERasa, part.rasa);
  pools.ilosc_umiejetnossci = part.ilosc_umiejetnossci;
  sheet.SetText(F::EProfesja, part.profesja);
  sheet.SetText(F::Eimie, part.imie);
  sheet.SetNumber(F::EUmiejetnosci, part.umiejetnosci_punkty);
  pools.umiejetnosci_punkty = part.umiejetnosci_punkty;
  sheet.SetNumber(F::EIloscU, part.iloscUShown);
}

void ApplyNieWrodzona(TCharacterSheet& sheet,
                      const std::array<std::int32_t, otv::kSkillCount>& flags) {
  for (TTraitId skill : Skills())
    sheet.SetNieWrodzona(
        skill, flags[static_cast<std::size_t>(Position(skill) - otv::kFirstSkillPosition)]);
}

void ApplyNotes(TCharacterSheet& sheet, const TFileNotesPart& part) {
  sheet.SetTraitValue(TTraitId::SManewry, part.sManewry);
  sheet.SetLines(TLinesField::MInfo, part.mInfo);
  sheet.SetChecked(TCheckField::CDolacz, part.cDolacz);
}

// Ticks the maneuvers a check string names; returns their summed cost. Characters beyond the
// list's items set `surplus`.
std::int64_t TickManeuvers(TCharacterSheet& sheet, TManeuverListId list, std::string_view checks,
                           bool& surplus) {
  const TManeuverList& maneuvers = sheet.Maneuvers(list);
  if (checks.size() > maneuvers.items.size()) surplus = true;
  std::vector<TManeuverItem> items = maneuvers.items.Elements();
  std::int64_t cost = 0;
  for (std::size_t i = 0; i < items.size() && i < checks.size(); ++i) {
    if (checks[i] != '1') continue;
    items[i].checkMark = true;
    items[i].Checked = true;
    cost += maneuvers.records[i].Cost;
  }
  sheet.SetManeuverItems(list, std::move(items));
  return cost;
}

bool ApplyVersion2(TCharacterSheet& sheet, const TFileVersion2Part& part) {
  bool surplus = false;
  std::int64_t spent = 0;
  for (std::size_t i = 0; i < kCheckStringLists.size(); ++i)
    spent += TickManeuvers(sheet, kCheckStringLists[i], part.checkStrings[i], surplus);
  const std::int32_t shownSpent = Wrap32(spent);
  sheet.SetNumber(F::EMan1, shownSpent);
  sheet.SetNumber(F::Eman2, shownSpent);
  if (surplus) {
    // The points of the maneuvers left without a match are given back.
    sheet.pools.umiejetnosci_punkty += std::int64_t{part.maneuverPointsSaved} - shownSpent;
    sheet.SetNumber(F::EUmiejetnosci, sheet.pools.umiejetnosci_punkty);
  }
  sheet.SetText(F::EPrzeznaczenie, part.przeznaczenie);
  sheet.SetSliderPosition(TSliderField::SOS1, std::clamp(part.sos1, 0, 2));
  sheet.SetSliderPosition(TSliderField::SOS2, std::clamp(part.sos2, 0, 2));
  for (std::size_t i = 0; i < kTailLineLists.size(); ++i)
    sheet.SetLines(kTailLineLists[i], part.memos[i]);
  return surplus;
}

void BringDependentStateUpToDate(TCharacterSheet& sheet) {
  RecomputeDerived(sheet);
  sheet.SetNumber(F::LPunc, sheet.pools.punc_poz);
  // The file does not hold the tick of the profession; only a ticked profession can be typed, so
  // a profession in the file was ticked when it was saved.
  sheet.SetChecked(TCheckField::CProfesja, !sheet.Text(F::EProfesja).empty());
  CProfesjaClick(sheet);
  if (sheet.pools.czlowiek) {
    sheet.SetVisible(F::LPunc, true);
    sheet.SetVisible(F::Lplus, true);
  }
}

}  // namespace

TLoadOutcome ApplyCharacterFile(TCharacterSheet& sheet, const TCharacterFileData& file) {
  TLoadOutcome outcome;
  ResetWhatOlderFilesDoNotHold(sheet);
  ApplyTraits(sheet, file.sheet);
  ApplyCountersAndTexts(sheet, file.sheet);
  if (file.nieWrodzona) ApplyNieWrodzona(sheet, *file.nieWrodzona);
  if (file.notes) ApplyNotes(sheet, *file.notes);
  if (file.version2) outcome.surplusManeuvers = ApplyVersion2(sheet, *file.version2);
  BringDependentStateUpToDate(sheet);
  return outcome;
}

TLoadOutcome LoadCharacterFile(TCharacterSheet& sheet, const std::filesystem::path& path) {
  const TCharacterFileData file = ReadCharacterFile(path);
  return ApplyCharacterFile(sheet, file);
}

}  // namespace ostrogar
