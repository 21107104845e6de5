#include "generator/powers/maneuver_tab.h"

#include <array>
#include <cstdint>

namespace ostrogar {
namespace {

struct TGovernedList {
  TManeuverListId id;
  TTraitId skill;
};

// The skill whose level each list's maneuvers need, in the order the show action walks them.
constexpr std::array<TGovernedList, kManeuverListCount> kGoverningSkills = {{
    {TManeuverListId::LMan_ww, TTraitId::Walkawrecz},
    {TManeuverListId::LMan_wb, TTraitId::Walkabronia},
    {TManeuverListId::LMan_ws, TTraitId::Strzelanie},
    {TManeuverListId::LMan_wr, TTraitId::Rzucanie},
}};
static_assert(FollowsEnumOrder(kGoverningSkills, kManeuverListCount));

// Moves maneuver costs between the skill points and the maneuver points (a negative amount gives
// the points back). Costs come from the catalogue file, so the sums are taken in 64 bits and
// wrap to 32 bits as the counters do: no file can make them overflow.
void SpendOnManeuvers(TCharacterSheet& sheet, std::int64_t maneuverPoints, std::int64_t amount) {
  sheet.pools.umiejetnosci_punkty -= amount;
  sheet.SetNumber(TTextField::EUmiejetnosci, sheet.pools.umiejetnosci_punkty);
  sheet.SetNumber(TTextField::EMan1, Wrap32(maneuverPoints + amount));
  sheet.SetText(TTextField::Eman2, sheet.Text(TTextField::EMan1));
}

// The first item that the skill's level would change; the item count when none would.
std::size_t FirstItemToChange(const TManeuverList& maneuvers, int level) {
  std::size_t first = 0;
  for (; first < maneuvers.items.size(); ++first) {
    const TManeuverItem& item = maneuvers.items[first];
    const bool enabled = maneuvers.records[first].MinLevel <= level;
    if (item.enabled != enabled || (!enabled && item.checkMark)) break;
  }
  return first;
}

// Disables the maneuvers above the governing skill's level and drops those of them that were
// taken. Every item changes together before any points move, so a failure later on can never
// leave a check mark that differs from its record. A list already shown as it should be is not
// touched: with a large catalogue every release of a spinner passes through here.
void ShowList(TCharacterSheet& sheet, TManeuverListId list, std::int32_t maneuverPoints) {
  const int level = sheet.TraitValue(GoverningSkill(list));
  const TManeuverList& maneuvers = sheet.Maneuvers(list);
  const auto& records = maneuvers.records;
  const std::size_t first = FirstItemToChange(maneuvers, level);
  std::int64_t refund = 0;
  bool dropped = false;
  if (first < maneuvers.items.size()) {
    std::vector<TManeuverItem> items = maneuvers.items.Elements();
    for (std::size_t i = first; i < items.size(); ++i) {
      items[i].enabled = records[i].MinLevel <= level;
      if (!items[i].enabled && items[i].checkMark) {
        items[i].checkMark = false;
        items[i].Checked = false;
        refund += records[i].Cost;
        dropped = true;
      }
    }
    sheet.SetManeuverItems(list, std::move(items));
  }
  if (dropped) {
    SpendOnManeuvers(sheet, maneuverPoints, -refund);
  } else if (!sheet.Maneuvers(list).items.empty()) {
    sheet.SetNumber(TTextField::EUmiejetnosci, sheet.pools.umiejetnosci_punkty);
    sheet.SetText(TTextField::Eman2, sheet.Text(TTextField::EMan1));
  }
}

}  // namespace

TTraitId GoverningSkill(TManeuverListId list) {
  return kGoverningSkills[IndexOf(list)].skill;
}

bool GovernsManeuvers(TTraitId skill) {
  for (const TGovernedList& row : kGoverningSkills) {
    if (row.skill == skill) return true;
  }
  return false;
}

void TabManewryShow(TCharacterSheet& sheet) {
  for (const TGovernedList& row : kGoverningSkills) {
    // A typed text that is no number stops before any change.
    ShowList(sheet, row.id, sheet.Number(TTextField::EMan1));
  }
}

void ManeuverClickCheck(TCharacterSheet& sheet, TManeuverListId list, std::size_t item,
                        bool checked) {
  const auto& maneuvers = sheet.Maneuvers(list);
  if (item >= maneuvers.records.size() || maneuvers.items[item].Checked == checked) {
    sheet.SetManeuverCheckMark(list, item, checked);
    return;
  }
  sheet.SetManeuverCheckMark(list, item, checked);
  std::int32_t spent = 0;
  try {
    spent = sheet.Number(TTextField::EMan1);
  } catch (...) {
    // A typed text that is no number: the item goes back to its record, and nothing moves.
    sheet.SetManeuverCheckMark(list, item, !checked);
    throw;
  }
  const std::int64_t cost = maneuvers.records[item].Cost;
  sheet.SetManeuverChecked(list, item, checked);
  SpendOnManeuvers(sheet, spent, checked ? cost : -cost);
}

}  // namespace ostrogar
