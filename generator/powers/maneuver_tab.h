#pragma once

#include <cstddef>

#include "generator/model/character_sheet.h"

// The maneuver tab: taking a maneuver spends its cost in skill points and adds it to the
// maneuver points in EMan1 (mirrored in Eman2); a maneuver above the level of its governing
// skill is disabled, and dropped with a refund if it was taken.
namespace ostrogar {

// The skill whose level a list's maneuvers need: Walkawrecz for LMan_ww, Walkabronia for
// LMan_wb, Strzelanie for LMan_ws, Rzucanie for LMan_wr.
TTraitId GoverningSkill(TManeuverListId list);

// Whether the skill governs one of the lists, so that a release on its spinner refreshes them.
bool GovernsManeuvers(TTraitId skill);

// The show action: runs when the tab is shown and after a release on a governing skill spinner.
void TabManewryShow(TCharacterSheet& sheet);

// The check action: the user has set the check mark of `item` to `checked`.
void ManeuverClickCheck(TCharacterSheet& sheet, TManeuverListId list, std::size_t item,
                        bool checked);

}  // namespace ostrogar
