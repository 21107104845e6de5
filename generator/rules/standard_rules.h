#pragma once

#include "generator/model/character_sheet.h"

namespace ostrogar {

// The rules of the game as the sheet runs them: the change rule of every rated value, the
// release rules of the spinners and the change events of the shown fields.
const TSheetRules& StandardRules();

}  // namespace ostrogar
