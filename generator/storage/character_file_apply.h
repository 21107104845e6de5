#pragma once

#include <filesystem>
#include <string_view>

#include "generator/model/character_sheet.h"
#include "generator/storage/character_file_data.h"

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
TLoadOutcome ApplyCharacterFile(TCharacterSheet& sheet, const TCharacterFileData& file);

// Reads and checks the whole file, then applies it: a file that cannot be read or fails a check
// throws and leaves the sheet untouched.
TLoadOutcome LoadCharacterFile(TCharacterSheet& sheet, const std::filesystem::path& path);

}  // namespace ostrogar
