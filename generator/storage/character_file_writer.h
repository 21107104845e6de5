#pragma once

#include <filesystem>
#include <ostream>

#include "generator/model/character_sheet.h"

// Writes the whole character in the newest version of the character file (2.0): 397 fixed
// lines and the tail, code page 1250, every line ended with CR LF. A text the code page cannot
// hold, or maneuver points in EMan1 that are no number (the file could not be read back), throw
// TUserError before anything is written; a stream that fails throws TFileError.
namespace ostrogar {

void WriteCharacterFile(const TCharacterSheet& sheet, std::ostream& out);

// Through the atomic writer: a failed save leaves the old file as it was.
void WriteCharacterFile(const TCharacterSheet& sheet, const std::filesystem::path& path);

}  // namespace ostrogar
