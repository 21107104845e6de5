#pragma once

#include <array>

#include "common/otv_lines.h"
#include "generator/model/field_ids.h"
#include "generator/model/trait_id.h"

// Where the parts of the sheet that are not plain numbers lie in a character file.
namespace ostrogar {

// The slot names come in groups of four, in an order of their own.
struct TSlotGroupLines {
  int firstLine;
  TTraitId firstSlot;
};

inline constexpr std::array<TSlotGroupLines, 5> kSlotNameLines = {{
    {otv::kWystepyNamesLine, TTraitId::Wystepy1},
    {otv::kWiedzaNamesLine, TTraitId::Wiedza1},
    {otv::kWlasnaNamesLine, TTraitId::Wlasna1},
    {otv::kSztukaNamesLine, TTraitId::Sztuka1},
    {otv::kRzemiosloNamesLine, TTraitId::Rzemioslo1},
}};

constexpr bool SlotGroupsFollowEachOther() {
  for (std::size_t i = 0; i < kSlotNameLines.size(); ++i) {
    if (kSlotNameLines[i].firstLine != otv::kWystepyNamesLine + 4 * static_cast<int>(i))
      return false;
  }
  return otv::kWystepyNamesLine + 20 == otv::kDriadaDodPunktyLine;
}
static_assert(SlotGroupsFollowEachOther());

// The four check strings, in the order of the file.
inline constexpr std::array<TManeuverListId, kManeuverListCount> kCheckStringLists = {
    TManeuverListId::LMan_ww, TManeuverListId::LMan_wb, TManeuverListId::LMan_ws,
    TManeuverListId::LMan_wr};

// The line lists at the end of a file of the newest version, in their order.
inline constexpr std::array<TLinesField, 7> kTailLineLists = {
    TLinesField::MinfoP, TLinesField::MWypos,    TLinesField::MBron, TLinesField::MZbroja,
    TLinesField::Mczary, TLinesField::MModlitwy, TLinesField::Mznaki};

}  // namespace ostrogar
