#pragma once

#include <filesystem>
#include <string_view>

#include "common/character_file_data.h"
#include "generator/model/character_sheet.h"

// Between the sheet and the plain data of a character file: a load applies the data to the
// sheet, a save takes the data from it. The two mirror each other.
namespace ostrogar {

// Shown once after a load whose check strings name more maneuvers than the catalogue holds.
inline constexpr std::string_view kSurplusManeuversMessage =
    "Niektóre manewry nie zostały zaimportowane,\nnie pojawią się więc w ich spisie.";

struct TLoadOutcome {
  bool surplusManeuvers = false;  // the file named maneuvers the lists do not have
};

// Replaces the character by a checked file: clears what older files do not hold, sets every
// trait bound, value, text and counter the file holds through the sheet's notifications (the
// rules run as for any set by the program, the counters end as the file says), ticks the
// maneuvers it names and gives back the points of those the catalogue lacks, and brings the
// derived values up to date.
TLoadOutcome ApplyCharacterFile(TCharacterSheet& sheet, const otv::TCharacterFileData& file);

// What a save writes of the character: the newest version of the file.
otv::TCharacterFileData CharacterFileData(const TCharacterSheet& sheet);

// Reads and checks the whole file, then applies it: a file that cannot be read or fails a check
// throws and leaves the sheet untouched.
TLoadOutcome LoadCharacterFile(TCharacterSheet& sheet, const std::filesystem::path& path);

}  // namespace ostrogar
