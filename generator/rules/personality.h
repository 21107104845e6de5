#pragma once

#include "generator/model/character_sheet.h"

// The personality block: SOS1 picks which of Honor, Reputacja and Przygoda gets 4, SOS2 which
// gets 3; the third gets 2. The two sliders never rest on the same position.
namespace ostrogar {

void SOS1Change(TCharacterSheet& sheet);
inline constexpr TSheetEvent SOS2Change = SOS1Change;

}  // namespace ostrogar
