#pragma once

#include "generator/model/character_sheet.h"
#include "generator/platform/dialogs.h"
#include "generator/rules/race_templates.h"

// The race-and-reset action after the race dialog was confirmed: the sheet goes back to blank,
// the chosen race's template is stamped onto it, and the counters and derived values follow.
namespace ostrogar {

// Clears what a character file older than the newest version does not hold, so that nothing of
// the previous character survives a load: the maneuvers taken and their points, the destiny,
// the known powers, the notes and equipment, the hidden maneuver value, "Dołącz do
// pliku/wydruku" and the not-innate flags. The personality sliders stay.
void ResetWhatOlderFilesDoNotHold(TCharacterSheet& sheet);

// Blank sheet; trait maxima become 9 when values above 4 are allowed, else 4.
void BlankReset(TCharacterSheet& sheet, bool allowAbove4);

void ApplyRaceTemplate(TCharacterSheet& sheet, const TRaceTemplate& race);

void RecomputeAfterReset(TCharacterSheet& sheet, std::string_view raceText);

// All three steps for the dialog's choice. A choice without a template (the blank entry, or a
// typed text that matches no entry) selects "Czysta postać" in the dialog.
void ResetCharacter(TCharacterSheet& sheet, TRaceDialogState& choice);

}  // namespace ostrogar
