#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "common/character_file_data.h"
#include "generator/model/character_sheet.h"

// Writes a character file: every part of the file up to the version the data holds, code page
// 1250, every line ended with CR LF. A text the code page cannot hold, or a field's text that
// should hold a number but does not (the file could not be read back), throws TUserError before
// anything is written; a stream that fails throws TFileError.
namespace ostrogar {

void WriteCharacterFile(const otv::TCharacterFileData& file, std::ostream& out);

// The bytes of the file, built in memory.
std::string CharacterFileBytes(const otv::TCharacterFileData& file);

// The whole character in the newest version of the file (2.0).
void WriteCharacterFile(const TCharacterSheet& sheet, std::ostream& out);

// Through the atomic writer: a failed save leaves the old file as it was.
void WriteCharacterFile(const TCharacterSheet& sheet, const std::filesystem::path& path);

}  // namespace ostrogar
