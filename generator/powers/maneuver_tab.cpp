#include "generator/powers/maneuver_tab.h"

#include <cstdint>

namespace ostrogar {
namespace {

constexpr TManeuverListId kLists[] = {TManeuverListId::LMan_ww, TManeuverListId::LMan_wb,
                                      TManeuverListId::LMan_ws, TManeuverListId::LMan_wr};

// Moves a maneuver's cost between the skill points and the maneuver points (a negative amount
// gives the points back).
void SpendOnManeuver(TCharacterSheet& sheet, std::int64_t maneuverPoints, std::int32_t amount) {
  sheet.pools.umiejetnosci_punkty -= amount;
  sheet.SetNumber(TTextField::EUmiejetnosci, sheet.pools.umiejetnosci_punkty);
  sheet.SetNumber(TTextField::EMan1, maneuverPoints + amount);
  sheet.SetText(TTextField::Eman2, sheet.Text(TTextField::EMan1));
}

void ShowList(TCharacterSheet& sheet, TManeuverListId list) {
  const int level = sheet.TraitValue(GoverningSkill(list));
  const auto& records = sheet.Maneuvers(list).records;
  auto items = sheet.Maneuvers(list).items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i].enabled = records[i].MinLevel <= level;
    if (!items[i].enabled && items[i].checkMark) {
      items[i].checkMark = false;
      sheet.SetManeuverChecked(list, i, false);
      SpendOnManeuver(sheet, sheet.Number(TTextField::EMan1), -records[i].Cost);
    } else {
      sheet.SetNumber(TTextField::EUmiejetnosci, sheet.pools.umiejetnosci_punkty);
      sheet.SetText(TTextField::Eman2, sheet.Text(TTextField::EMan1));
    }
  }
  sheet.SetManeuverItems(list, std::move(items));
}

}  // namespace

TTraitId GoverningSkill(TManeuverListId list) {
  switch (list) {
    case TManeuverListId::LMan_ww:
      return TTraitId::Walkawrecz;
    case TManeuverListId::LMan_wb:
      return TTraitId::Walkabronia;
    case TManeuverListId::LMan_ws:
      return TTraitId::Strzelanie;
    case TManeuverListId::LMan_wr:
      break;
  }
  return TTraitId::Rzucanie;
}

void TabManewryShow(TCharacterSheet& sheet) {
  sheet.Number(TTextField::EMan1);  // a typed text that is no number stops before any change
  for (TManeuverListId list : kLists)
    ShowList(sheet, list);
}

void ManeuverClickCheck(TCharacterSheet& sheet, TManeuverListId list, std::size_t item,
                        bool checked) {
  const auto& maneuvers = sheet.Maneuvers(list);
  if (item >= maneuvers.records.size() || maneuvers.records[item].Checked == checked) {
    sheet.SetManeuverCheckMark(list, item, checked);
    return;
  }
  // Read the spent points first: a typed text that is no number leaves the item as it was.
  const std::int64_t spent = sheet.Number(TTextField::EMan1);
  const std::int32_t cost = maneuvers.records[item].Cost;
  sheet.SetManeuverCheckMark(list, item, checked);
  sheet.SetManeuverChecked(list, item, checked);
  SpendOnManeuver(sheet, spent, checked ? cost : -cost);
}

}  // namespace ostrogar
