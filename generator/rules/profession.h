#pragma once

#include "generator/model/character_sheet.h"

// The profession field is usable, and printed, only while its check box is ticked; its text is
// kept either way.
namespace ostrogar {

void CProfesjaClick(TCharacterSheet& sheet);

// The state of an unticked box: what the creation step, the reset and a load leave behind.
void DisableProfession(TCharacterSheet& sheet);

// Empties the profession and leaves the box unticked, as a new character has it.
void ClearProfession(TCharacterSheet& sheet);

}  // namespace ostrogar
