#include "generator/powers/maneuver_catalogue.h"

#include <algorithm>
#include <filesystem>

#include "common/cp1250.h"
#include "common/integer_text.h"
#include "common/outside_file.h"
#include "common/text_lines.h"
#include "common/user_error.h"
#include "generator/model/conversion.h"

namespace ostrogar {
namespace {

constexpr const char* kCatalogueName = "manewry.dat";

bool IsAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// Nearly every number line of a catalogue is a few plain digits, and a large catalogue holds
// millions of them: those are read here at once. Nine digits always fit; anything else is read
// as every number the program reads, which also says what is wrong with it.
constexpr std::size_t kMostPlainDigits = 9;

bool IsFewDigits(std::string_view line) {
  return !line.empty() && line.size() <= kMostPlainDigits &&
         std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::int32_t DigitsValue(std::string_view digits) {
  std::int32_t value = 0;
  for (char digit : digits)
    value = value * 10 + (digit - '0');
  return value;
}

// An empty number line is no number.
std::int32_t NextNumber(otv::TLineSplitter& lines) {
  const std::string_view line = lines.NextOrEmpty();
  if (IsFewDigits(line)) return DigitsValue(line);
  return static_cast<std::int32_t>(
      otv::IntegerOf(line, otv::kRangeOf<std::int32_t>, otv::TTextCode::Cp1250));
}

// ASCII reads the same in code page 1250 and in UTF-8: most names need no conversion.
TManeuver ReadManeuver(otv::TLineSplitter& lines) {
  TManeuver maneuver;
  const std::string_view name = lines.NextOrEmpty().substr(0, kManeuverNameLength);
  maneuver.Name = IsAscii(name) ? std::string(name) : otv::Cp1250ToUtf8(name);
  maneuver.Cost = NextNumber(lines);
  maneuver.MinLevel = NextNumber(lines);
  return maneuver;
}

// Three lines of at least "\n", "0\n" and "0\n" per maneuver bound what a count can reserve.
constexpr std::size_t kLeastBytesPerManeuver = 5;

void ReadSection(otv::TLineSplitter& lines, std::vector<TManeuver>& section) {
  lines.NextOrEmpty();  // the title is not read
  const std::int32_t count = NextNumber(lines);
  if (count <= 0) return;
  section.reserve(
      std::min(static_cast<std::size_t>(count), lines.BytesLeft() / kLeastBytesPerManeuver + 1));
  for (std::int32_t i = 0; i < count; ++i)
    section.push_back(ReadManeuver(lines));
}

}  // namespace

// A catalogue may hold millions of lines: they are taken as views into its text, and past its
// end every line reads as empty.
TManeuverCatalogue ReadManeuverCatalogue(std::string_view text) {
  TManeuverCatalogue catalogue;
  otv::TLineSplitter lines(text);
  try {
    for (auto& section : catalogue.lists)
      ReadSection(lines, section);
  } catch (const TUserError& error) {
    catalogue.error = error.what();
    catalogue.errorLine = lines.LinesTaken();
  }
  return catalogue;
}

TManeuverCatalogue ReadManeuverCatalogue(std::istream& in) {
  return ReadManeuverCatalogue(otv::ReadWholeStream(in));
}

std::string ManeuverItemText(const TManeuver& maneuver) {
  return maneuver.Name + " (" + IntToStr(maneuver.MinLevel) + "/" + IntToStr(maneuver.Cost) + ")";
}

std::optional<std::string> FindManeuverCatalogue(const std::string& programFolder) {
  namespace fs = std::filesystem;
  const fs::path folder(programFolder);
  for (const fs::path& candidate :
       {folder / kCatalogueName, folder / ".." / "share" / "ostrogar" / kCatalogueName}) {
    std::error_code error;
    // Anything of that name counts, a broken link too: one that cannot be read is reported with
    // the reason.
    if (fs::exists(fs::symlink_status(candidate, error)))
      return candidate.lexically_normal().string();
  }
  return std::nullopt;
}

void LoadManeuverCatalogue(TCharacterSheet& sheet, const std::string& programFolder) {
  const auto path = FindManeuverCatalogue(programFolder);
  if (!path) throw TUserError("Plik Manewry.dat nie istnieje.");
  // A file that is there but cannot be read fails with the system's reason.
  TManeuverCatalogue catalogue =
      ReadManeuverCatalogue(otv::ReadWholeFile(*path, otv::kDocumentFileLimit));
  for (std::size_t i = 0; i < catalogue.lists.size(); ++i) {
    sheet.SetManeuverCatalogue(static_cast<TManeuverListId>(i), std::move(catalogue.lists[i]));
  }
  if (catalogue.error) throw otv::TLineError(*path, catalogue.errorLine, *catalogue.error);
}

}  // namespace ostrogar
