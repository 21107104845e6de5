/*
 * Turns a character sheet into text lines, one per trait, pool record, text field, lines field,
 * check box, slider and maneuver list. The helpers below run in a fixed order, so snapshots of two
 * sheets line up line by line. Each line starts with its field's key or number, so a differing
 * line names its field. Passing false for withHumanMarks drops the human counters and three text
 * fields, so a human can be compared with a plain race.
 */
#include "tests/support/sheet_snapshot.h"

#include "common/trait_keys.h"

namespace ostrogar::testing {
namespace {

using F = TTextField;

void AddTraits(const TCharacterSheet& sheet, std::vector<std::string>& out) {
  for (TTraitId id : RatedValues()) {
    // Positions up to kTraitCount take their key from otv::TraitKey; later rated values get a
    // made-up key, e.g. position kTraitCount + 1 gives "rated " followed by that number.
    const std::string key = Position(id) <= kTraitCount ? std::string(otv::TraitKey(Position(id)))
                                                        : "rated " + std::to_string(Position(id));
    out.push_back(key + " min " + std::to_string(sheet.TraitMin(id)) + " max " +
                  std::to_string(sheet.TraitMax(id)) + " value " +
                  std::to_string(sheet.TraitValue(id)));
    // Only skills carry nie_wrodzona and only slot skills a slot name, so other traits give just
    // the min/max/value line.
    if (IsSkill(id)) out.push_back(key + " nie_wrodzona " + std::to_string(sheet.NieWrodzona(id)));
    if (IsSlotSkill(id)) out.push_back(key + " slot '" + sheet.SlotName(id) + "'");
  }
}

void AddPools(const TCharacterSheet& sheet, bool withHumanMarks, std::vector<std::string>& out) {
  const TPointPools& p = sheet.pools;
  out.push_back("pools " + std::to_string(p.PunktyWatrosc2) + " " +
                std::to_string(p.PozostalePunkty) + " " + std::to_string(p.umiejetnosci_punkty) +
                " " + std::to_string(p.ilosc_umiejetnossci) + " " +
                std::to_string(p.driada_dod_punkty));
  // czlowiek and punc_poz get a line of their own, so leaving them out does not change the pools
  // line.
  if (withHumanMarks) {
    out.push_back("human " + std::to_string(p.czlowiek) + " " + std::to_string(p.punc_poz));
  }
}

void AddTexts(const TCharacterSheet& sheet, bool withHumanMarks, std::vector<std::string>& out) {
  for (int i = 0; i < kTextFieldCount; ++i) {
    const auto field = static_cast<TTextField>(i);
    // Without human marks the LPunc, Lplus and ERasa fields are skipped, but the remaining lines
    // keep their field numbers, so the indices show gaps.
    if (!withHumanMarks && (field == F::LPunc || field == F::Lplus || field == F::ERasa)) continue;
    const TTextState& s = sheet.TextState(field);
    out.push_back("text " + std::to_string(i) + " '" + s.text + "' red " + std::to_string(s.red) +
                  " visible " + std::to_string(s.visible) + " enabled " +
                  std::to_string(s.enabled) + " buttonFace " + std::to_string(s.buttonFace));
  }
}

void AddListsAndChoices(const TCharacterSheet& sheet, std::vector<std::string>& out) {
  for (int i = 0; i < kLinesFieldCount; ++i) {
    const auto field = static_cast<TLinesField>(i);
    std::string lines =
        "lines " + std::to_string(i) + " red " + std::to_string(sheet.IsRed(field)) + ":";
    for (const std::string_view line : sheet.Lines(field))
      lines += " '" + std::string(line) + "'";
    out.push_back(lines);
  }
  for (int i = 0; i < kCheckFieldCount; ++i) {
    out.push_back("check " + std::to_string(i) + " " +
                  std::to_string(sheet.IsChecked(static_cast<TCheckField>(i))));
  }
  for (int i = 0; i < kSliderFieldCount; ++i) {
    out.push_back("slider " + std::to_string(i) + " " +
                  std::to_string(sheet.SliderPosition(static_cast<TSliderField>(i))));
  }
}

// Per item: the record's flag, the check mark and whether the item is enabled.
void AddManeuvers(const TCharacterSheet& sheet, std::vector<std::string>& out) {
  for (int i = 0; i < kManeuverListCount; ++i) {
    const TManeuverList& list = sheet.Maneuvers(static_cast<TManeuverListId>(i));
    std::string items = "maneuvers ";
    items += std::to_string(i) + ":";
    for (std::size_t item = 0; item < list.items.size(); ++item) {
      // An item counts as checked only when a record also exists at its index; items past the end
      // of records print 0 here.
      const bool checked = item < list.records.size() && list.items[item].Checked;
      items += ' ';
      items += checked ? '1' : '0';
      items += list.items[item].checkMark ? '1' : '0';
      // Each item adds three digits, e.g. "101" for checked, no check mark, enabled.
      items += list.items[item].enabled ? '1' : '0';
    }
    out.push_back(items);
  }
}

}  // namespace

std::vector<std::string> Snapshot(const TCharacterSheet& sheet, bool withHumanMarks) {
  std::vector<std::string> out;
  AddTraits(sheet, out);
  AddPools(sheet, withHumanMarks, out);
  AddTexts(sheet, withHumanMarks, out);
  AddListsAndChoices(sheet, out);
  AddManeuvers(sheet, out);
  return out;
}

}  // namespace ostrogar::testing
