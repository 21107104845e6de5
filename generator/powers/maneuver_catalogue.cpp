#include "generator/powers/maneuver_catalogue.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "common/file_lines.h"
#include "common/integer_text.h"
#include "common/outside_file.h"
#include "common/text_lines.h"
#include "common/user_error.h"
#include "generator/model/conversion.h"

namespace ostrogar {
namespace {

constexpr const char* kCatalogueName = "manewry.dat";

// Nearly every number line of a catalogue is a few plain digits, and a large catalogue holds
// millions of them: those are read here at once. Nine digits always fit; anything else is read
// as every number the program reads, which also says what is wrong with it.
constexpr std::size_t kMostPlainDigits = 9;

// The catalogue is read the same way from a text in memory (otv::TLineSplitter) and, a piece at
// a time, from its file (otv::TFileLines).

// An empty number line is no number.
template <typename TLines>
std::int32_t NextNumber(TLines& lines) {
  if (const auto value = lines.NextDigits(kMostPlainDigits))
    return static_cast<std::int32_t>(*value);
  return static_cast<std::int32_t>(
      otv::IntegerOfFileLine(lines.NextOrEmpty(), otv::kRangeOf<std::int32_t>));
}

// Every name goes into the one text of its list's names. A line read from the file lasts only
// until the next is read, so the name is put there before its numbers are read.
template <typename TLines>
void ReadManeuver(TLines& lines, TManeuverRecords& section) {
  section.AddCp1250Then(lines.NextOrEmpty().substr(0, kManeuverNameLength), [&lines] {
    const std::int32_t cost = NextNumber(lines);
    const std::int32_t minLevel = NextNumber(lines);
    return std::pair{cost, minLevel};
  });
}

// Three lines of at least "\n", "0\n" and "0\n" per maneuver bound what a count can reserve.
constexpr std::size_t kLeastBytesPerManeuver = 5;
// Room taken at once for the names of a list, in UTF-8: most names are shorter. Room never
// written to costs no memory.
constexpr std::size_t kTypicalNameBytes = 32;

template <typename TLines>
void ReadSection(TLines& lines, TManeuverRecords& section) {
  lines.NextOrEmpty();  // the title is not read
  const std::int32_t count = NextNumber(lines);
  if (count <= 0) return;
  const std::size_t room =
      std::min(static_cast<std::size_t>(count), lines.BytesLeft() / kLeastBytesPerManeuver + 1);
  section.Reserve(room, std::min(room * kTypicalNameBytes, lines.BytesLeft()));
  for (std::int32_t i = 0; i < count; ++i)
    ReadManeuver(lines, section);
}

// A catalogue may hold millions of lines: they are taken as views, and past its end every line
// reads as empty.
template <typename TLines>
TManeuverCatalogue ReadCatalogue(TLines& lines) {
  TManeuverCatalogue catalogue;
  try {
    for (auto& section : catalogue.lists)
      ReadSection(lines, section);
  } catch (const TUserError& error) {
    catalogue.error = error.what();
    catalogue.errorLine = lines.LinesTaken();
  }
  return catalogue;
}

}  // namespace

TManeuverCatalogue ReadManeuverCatalogue(std::string_view text) {
  otv::TLineSplitter lines(text);
  return ReadCatalogue(lines);
}

TManeuverCatalogue ReadManeuverCatalogue(std::istream& in) {
  return ReadManeuverCatalogue(otv::ReadWholeStream(in));
}

std::string ManeuverItemText(const TManeuver& maneuver) {
  std::string text(maneuver.Name);
  text += " (";
  text += IntToStr(maneuver.MinLevel);
  text += "/";
  text += IntToStr(maneuver.Cost);
  text += ")";
  return text;
}

std::optional<std::filesystem::path> FindManeuverCatalogue(
    const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  for (const fs::path& candidate :
       {folder / kCatalogueName, folder / ".." / "share" / "ostrogar" / kCatalogueName}) {
    std::error_code error;
    // Anything of that name counts, a broken link too: one that cannot be read is reported with
    // the reason.
    if (fs::exists(fs::symlink_status(candidate, error)))
      return candidate.lexically_normal();
  }
  return std::nullopt;
}

TManeuverCatalogue ReadManeuverCatalogueBeside(const std::filesystem::path& programFolder) {
  const auto path = FindManeuverCatalogue(programFolder);
  if (!path) throw TUserError("Plik Manewry.dat nie istnieje.");
  // A file that is there but cannot be read fails with the system's reason.
  // Read a piece at a time: a large catalogue's text would take as much memory again as the
  // lists it fills.
  otv::TFileLines lines(*path, otv::kDocumentFileLimit);
  TManeuverCatalogue catalogue = ReadCatalogue(lines);
  catalogue.file = *path;
  return catalogue;
}

void PutManeuverCatalogue(TCharacterSheet& sheet, TManeuverCatalogue catalogue) {
  for (std::size_t i = 0; i < catalogue.lists.size(); ++i) {
    sheet.SetManeuverCatalogue(static_cast<TManeuverListId>(i), std::move(catalogue.lists[i]));
  }
  if (catalogue.error) throw otv::TLineError(catalogue.file, catalogue.errorLine, *catalogue.error);
}

void LoadManeuverCatalogue(TCharacterSheet& sheet, const std::filesystem::path& programFolder) {
  PutManeuverCatalogue(sheet, ReadManeuverCatalogueBeside(programFolder));
}

}  // namespace ostrogar
