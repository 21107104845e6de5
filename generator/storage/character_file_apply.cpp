/*
 * Copies a character both ways between the sheet and the plain file data. The Apply functions push
 * file values through the sheet's setters, so its rules react as they would to any edit. The Take
 * functions read the same fields back for a save. Loading resets the sheet, applies each part only
 * if the file's version holds it, then recomputes derived state. The two member-pointer tables
 * pair file members with sheet lists and fields, and both directions walk them, so load and save
 * stay in step.
 */
#include "generator/storage/character_file_apply.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "common/integer_text.h"
#include "common/leftover_files.h"
#include "generator/model/counter.h"
#include "generator/rules/character_reset.h"
#include "generator/rules/derived.h"
#include "generator/rules/profession.h"
#include "generator/storage/character_file_reader.h"

namespace ostrogar {
namespace {

using D = otv::TCharacterFileData;
using F = TTextField;
using L = TManeuverListId;
using V = otv::TFileVersion;

// The check strings and the line lists of version 2.0, and what of the sheet they hold.
struct TCheckString {
  // Pointer to the file member holding this list's check string, one character per maneuver.
  std::string D::*member;
  TManeuverListId list;
};
constexpr std::array<TCheckString, kManeuverListCount> kCheckStrings = {{
    {&D::LMan_ww, L::LMan_ww},
    {&D::LMan_wb, L::LMan_wb},
    {&D::LMan_ws, L::LMan_ws},
    {&D::LMan_wr, L::LMan_wr},
}};

// Pairs a file member holding packed lines with the sheet's line field it fills and is read from.
struct TLineList {
  otv::TPackedLines D::*member;
  TLinesField field;
};
constexpr std::array<TLineList, 7> kVersion2LineLists = {{
    {&D::MinfoP, TLinesField::MinfoP},
    {&D::MWypos, TLinesField::MWypos},
    {&D::MBron, TLinesField::MBron},
    {&D::MZbroja, TLinesField::MZbroja},
    {&D::Mczary, TLinesField::Mczary},
    {&D::MModlitwy, TLinesField::MModlitwy},
    {&D::Mznaki, TLinesField::Mznaki},
}};

// Trait positions count from 1, so position 1 goes to index 0 of the minima, maxima and values
// arrays.
std::size_t Slot(TTraitId id) {
  return static_cast<std::size_t>(Position(id) - 1);
}
// Index into nie_wrodzona, counted from the first skill position, so the first skill is index 0.
std::size_t SkillSlot(TTraitId skill) {
  return static_cast<std::size_t>(Position(skill) - otv::kFirstSkillPosition);
}
// Index into slotNames, counted from the first slot skill position, so that skill is index 0.
std::size_t NameSlot(TTraitId slotSkill) {
  return static_cast<std::size_t>(Position(slotSkill) - otv::kFirstSlotSkillPosition);
}

// The number a field's text holds; the reader and the writer have checked it.
std::int32_t NumberIn(const std::string& text) {
  // Reads UTF-8 text as a number within the int32 range.
  return static_cast<std::int32_t>(
      otv::IntegerOf(text, otv::kRangeOf<std::int32_t>, otv::TTextCode::Utf8));
}

// All minima first, then all maxima, then the values, each clamped into the bounds just set.
void ApplyTraits(TCharacterSheet& sheet, const D& file) {
  for (TTraitId id : Traits())
    sheet.SetTraitMin(id, file.minima[Slot(id)]);
  for (TTraitId id : Traits())
    sheet.SetTraitMax(id, file.maxima[Slot(id)]);
  for (TTraitId id : Traits())
    sheet.SetTraitValue(id, file.values[Slot(id)]);
  // Only the slot skills, from their first position through kTraitCount, have names.
  for (int position = otv::kFirstSlotSkillPosition; position <= kTraitCount; ++position)
    sheet.SetSlotName(TraitAt(position), file.slotNames[NameSlot(TraitAt(position))]);
}

// Narrows each bound and value to the int16 the file stores.
void TakeTraits(const TCharacterSheet& sheet, D& file) {
  for (TTraitId id : Traits()) {
    file.minima[Slot(id)] = static_cast<std::int16_t>(sheet.TraitMin(id));
    file.maxima[Slot(id)] = static_cast<std::int16_t>(sheet.TraitMax(id));
    file.values[Slot(id)] = static_cast<std::int16_t>(sheet.TraitValue(id));
  }
  for (int position = otv::kFirstSlotSkillPosition; position <= kTraitCount; ++position)
    file.slotNames[NameSlot(TraitAt(position))] = sheet.SlotName(TraitAt(position));
}

// What the rules moved while the values were set is overwritten with what the file holds.
void ApplyCountersAndTexts(TCharacterSheet& sheet, const D& file) {
  TPointPools& pools = sheet.pools;
  pools.driada_dod_punkty = file.driada_dod_punkty;
  // The pool members set after this line replace whatever this set's notifications change in them.
  sheet.SetTraitValue(TTraitId::SPunkty, file.SPunkty);
  pools.PunktyWatrosc2 = file.PunktyWatrosc2;
  pools.PozostalePunkty = file.PozostalePunkty;
  // The remaining-points field shows the pool value just restored.
  sheet.SetNumber(F::EPozostalo, pools.PozostalePunkty);
  pools.czlowiek = file.czlowiek;
  pools.punc_poz = file.punc_poz;
  sheet.SetVisible(F::LPunc, file.LPuncShown);
  sheet.SetVisible(F::Lplus, file.LplusShown);
  sheet.SetText(F::ERasa, file.ERasa);
  pools.ilosc_umiejetnossci = file.ilosc_umiejetnossci;
  sheet.SetText(F::EProfesja, file.EProfesja);
  sheet.SetText(F::Eimie, file.Eimie);
  sheet.SetNumber(F::EUmiejetnosci, NumberIn(file.EUmiejetnosci));
  // The skill-point pool and its shown field take the same number from the file.
  pools.umiejetnosci_punkty = NumberIn(file.EUmiejetnosci);
  sheet.SetNumber(F::EIloscU, NumberIn(file.EIloscU));
}

void TakeCountersAndTexts(const TCharacterSheet& sheet, D& file) {
  const TPointPools& pools = sheet.pools;
  file.driada_dod_punkty = pools.driada_dod_punkty;
  file.SPunkty = static_cast<std::int16_t>(sheet.TraitValue(TTraitId::SPunkty));
  file.PunktyWatrosc2 = pools.PunktyWatrosc2;
  file.PozostalePunkty = pools.PozostalePunkty;
  file.czlowiek = pools.czlowiek;
  file.punc_poz = pools.punc_poz;
  file.LPuncShown = sheet.TextState(F::LPunc).visible;
  file.LplusShown = sheet.TextState(F::Lplus).visible;
  file.ERasa = sheet.Text(F::ERasa);
  file.ilosc_umiejetnossci = pools.ilosc_umiejetnossci;
  file.EProfesja = sheet.Text(F::EProfesja);
  file.Eimie = sheet.Text(F::Eimie);
  file.EUmiejetnosci = sheet.Text(F::EUmiejetnosci);
  file.EIloscU = sheet.Text(F::EIloscU);
}

// Called only for files of version 1.4 or later.
void ApplyNieWrodzona(TCharacterSheet& sheet, const D& file) {
  for (TTraitId skill : Skills())
    sheet.SetNieWrodzona(skill, file.nie_wrodzona[SkillSlot(skill)]);
}

void TakeNieWrodzona(const TCharacterSheet& sheet, D& file) {
  for (TTraitId skill : Skills())
    file.nie_wrodzona[SkillSlot(skill)] = sheet.NieWrodzona(skill);
}

void ApplyNotes(TCharacterSheet& sheet, const D& file) {
  sheet.SetTraitValue(TTraitId::SManewry, file.SManewry);
  sheet.SetLines(TLinesField::MInfo, file.MInfo);
  sheet.SetChecked(TCheckField::CDolacz, file.CDolacz);
}

void TakeNotes(const TCharacterSheet& sheet, D& file) {
  file.SManewry = static_cast<std::int16_t>(sheet.TraitValue(TTraitId::SManewry));
  file.MInfo = sheet.Lines(TLinesField::MInfo);
  file.CDolacz = sheet.IsChecked(TCheckField::CDolacz);
}

// Ticks the maneuvers a check string names; returns their summed cost. Characters beyond the
// list's items set `surplus`.
std::int64_t TickManeuvers(TCharacterSheet& sheet, TManeuverListId list, std::string_view checks,
                           bool& surplus) {
  // The items are copied, edited and handed back whole through SetManeuverItems.
  const TManeuverList& maneuvers = sheet.Maneuvers(list);
  if (checks.size() > maneuvers.items.size()) surplus = true;
  std::vector<TManeuverItem> items = maneuvers.items.Elements();
  std::int64_t cost = 0;
  for (std::size_t i = 0; i < items.size() && i < checks.size(); ++i) {
    // Only '1' ticks an item. Any other character leaves the item as the reset left it.
    if (checks[i] != '1') continue;
    items[i].checkMark = true;
    items[i].Checked = true;
    // The cost is taken from the record at the same index as the item.
    cost += maneuvers.records[i].Cost;
  }
  sheet.SetManeuverItems(list, std::move(items));
  return cost;
}

// One character per item, so a string saved here has as many characters as the list had items.
std::string CheckString(const TManeuverList& list) {
  std::string checks;
  for (const TManeuverItem& item : list.items)
    checks += item.checkMark ? '1' : '0';
  return checks;
}

bool ApplyVersion2(TCharacterSheet& sheet, const D& file) {
  // Example: the string "101" on a two-item list sets surplus and ticks item 0 only. The third
  // character is never looked at.
  bool surplus = false;
  std::int64_t spent = 0;
  for (const TCheckString& checks : kCheckStrings)
    spent += TickManeuvers(sheet, checks.list, file.*checks.member, surplus);
  // The cost is summed in 64 bits and only the shown value is wrapped into 32 bits.
  const std::int32_t shownSpent = Wrap32(spent);
  sheet.SetNumber(F::EMan1, shownSpent);
  sheet.SetNumber(F::Eman2, shownSpent);
  if (surplus) {
    // The points of the maneuvers left without a match are given back.
    sheet.pools.umiejetnosci_punkty += std::int64_t{NumberIn(file.EMan1)} - shownSpent;
    sheet.SetNumber(F::EUmiejetnosci, sheet.pools.umiejetnosci_punkty);
  }
  sheet.SetText(F::EPrzeznaczenie, file.EPrzeznaczenie);
  // Slider positions outside 0 to 2 are clamped to the nearer end.
  sheet.SetSliderPosition(TSliderField::SOS1, std::clamp(file.SOS1, 0, 2));
  sheet.SetSliderPosition(TSliderField::SOS2, std::clamp(file.SOS2, 0, 2));
  for (const TLineList& lines : kVersion2LineLists)
    sheet.SetLines(lines.field, file.*lines.member);
  return surplus;
}

void TakeVersion2(const TCharacterSheet& sheet, D& file) {
  for (const TCheckString& checks : kCheckStrings)
    file.*checks.member = CheckString(sheet.Maneuvers(checks.list));
  file.EMan1 = sheet.Text(F::EMan1);
  file.EPrzeznaczenie = sheet.Text(F::EPrzeznaczenie);
  file.SOS1 = sheet.SliderPosition(TSliderField::SOS1);
  file.SOS2 = sheet.SliderPosition(TSliderField::SOS2);
  for (const TLineList& lines : kVersion2LineLists)
    file.*lines.member = sheet.Lines(lines.field);
}

// Runs after every part is applied, so derived values see the final traits and pools.
void BringDependentStateUpToDate(TCharacterSheet& sheet) {
  RecomputeDerived(sheet);
  // The punc label shows the restored punc_poz.
  sheet.SetNumber(F::LPunc, sheet.pools.punc_poz);
  // The file does not hold the tick of the profession; only a ticked profession can be typed, so
  // a profession in the file was ticked when it was saved.
  sheet.SetChecked(TCheckField::CProfesja, !sheet.Text(F::EProfesja).empty());
  // Runs the profession handler with the tick just set.
  CProfesjaClick(sheet);
  // For a human both labels are shown, whatever visibility flags the file held.
  if (sheet.pools.czlowiek) {
    sheet.SetVisible(F::LPunc, true);
    sheet.SetVisible(F::Lplus, true);
  }
}

}  // namespace

TLoadOutcome ApplyCharacterFile(TCharacterSheet& sheet, const D& file) {
  TLoadOutcome outcome;
  // Resetting first means that fields an older version lacks do not keep the previous character's
  // values.
  ResetWhatOlderFilesDoNotHold(sheet);
  ApplyTraits(sheet, file);
  ApplyCountersAndTexts(sheet, file);
  if (file.version >= V::V1_4) ApplyNieWrodzona(sheet, file);
  if (file.version >= V::V1_43) ApplyNotes(sheet, file);
  // The surplus flag can only be set by a 2.0 file.
  if (file.version >= V::V2_0) outcome.surplusManeuvers = ApplyVersion2(sheet, file);
  BringDependentStateUpToDate(sheet);
  return outcome;
}

D CharacterFileData(const TCharacterSheet& sheet) {
  D file;
  // A save always writes version 2.0 and fills every part, whatever version was loaded.
  file.version = V::V2_0;
  TakeTraits(sheet, file);
  TakeCountersAndTexts(sheet, file);
  TakeNieWrodzona(sheet, file);
  TakeNotes(sheet, file);
  TakeVersion2(sheet, file);
  return file;
}

// The program now knows the file's folder: what a save that was killed there left goes first.
TLoadOutcome LoadCharacterFile(TCharacterSheet& sheet, const std::filesystem::path& path) {
  // Leftovers are removed before reading, and the sheet is changed only after the whole file has
  // been read.
  otv::RemoveLeftoversOnce(path.parent_path());
  const D file = ReadCharacterFile(path);
  return ApplyCharacterFile(sheet, file);
}

}  // namespace ostrogar
