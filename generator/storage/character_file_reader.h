#pragma once

#include <filesystem>
#include <istream>

#include "common/character_file_data.h"

// Reads a character file of any version (1.3, 1.4, 1.43, 2.0, told apart by where the file
// ends) and checks every line, without touching a sheet. A line that does not hold what its
// place asks for throws otv::TLineError with its number, quoting the line (and naming the file
// in the file form); a line list that announces more lines than the file holds fails at its
// count line. A stream or file that cannot be read, is not a regular file or is larger than
// otv::kDocumentFileLimit throws TFileError.
namespace ostrogar {

using otv::TCharacterFileData;

TCharacterFileData ReadCharacterFile(std::istream& in);
TCharacterFileData ReadCharacterFile(const std::filesystem::path& path);

}  // namespace ostrogar
