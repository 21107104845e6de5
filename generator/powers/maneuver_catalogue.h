#pragma once

#include <array>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/model/character_sheet.h"

// The maneuver catalogue file manewry.dat: four sections (hand to hand, weapons, shooting,
// throwing), each a title line, a count line and three lines per maneuver: name, cost and the
// minimum level of the governing skill. Text is code page 1250.
namespace ostrogar {

constexpr std::size_t kManeuverNameLength = 100;  // characters kept of a longer name

struct TManeuverCatalogue {
  std::filesystem::path file;  // where it was read from; empty for a text
  std::array<TManeuverRecords, kManeuverListCount> lists;
  std::optional<std::string> error;  // why reading stopped early; the entries read so far stay
  std::size_t errorLine = 0;         // the line where it stopped, counted from 1
};

// Never trusts a count: a section that announces more maneuvers than the file holds stops with
// the error at the first missing line, and a negative count reads as no maneuvers.
// A stream that fails is an otv::TFileError, not a short catalogue.
TManeuverCatalogue ReadManeuverCatalogue(std::string_view text);
TManeuverCatalogue ReadManeuverCatalogue(std::istream& in);

// The text a check list shows for a maneuver: "name (MinLevel/Cost)".
std::string ManeuverItemText(const TManeuver& maneuver);

// Where the catalogue of a program in `programFolder` lies: beside the program, else in
// ../share/ostrogar/ (an installed program). Empty when neither holds one.
std::optional<std::filesystem::path> FindManeuverCatalogue(
    const std::filesystem::path& programFolder);

// Reads the catalogue into the four maneuver lists of the sheet. Throws TUserError with
// "Plik Manewry.dat nie istnieje." when there is none, otv::TFileError when it is there but
// cannot be read (or is no regular file, or larger than otv::kDocumentFileLimit), and
// otv::TLineError naming the file and the line, with the conversion message, when a number line
// is broken (after the entries read so far have been put into the lists).
void LoadManeuverCatalogue(TCharacterSheet& sheet, const std::filesystem::path& programFolder);

// The two halves of the above: the reading, which touches no sheet and may run on any thread,
// and the putting into the lists, which throws the otv::TLineError of a reading stopped early.
TManeuverCatalogue ReadManeuverCatalogueBeside(const std::filesystem::path& programFolder);
void PutManeuverCatalogue(TCharacterSheet& sheet, TManeuverCatalogue catalogue);

}  // namespace ostrogar
