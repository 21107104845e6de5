#include "generator/powers/maneuver_catalogue.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "common/user_error.h"
#include "generator/model/conversion.h"

namespace ostrogar {
namespace {

constexpr const char* kCatalogueName = "manewry.dat";

// The lines of a catalogue held in memory. A catalogue may hold millions of lines, so they are
// views into the text rather than strings of their own. Lines end at LF, and every CR before
// the LF is dropped; past the end of the text every line reads as empty.
class TCatalogueLines {
 public:
  explicit TCatalogueLines(std::string_view text) : rest_(text) {}

  std::string_view NextOrEmpty() {
    const std::size_t end = rest_.find('\n');
    std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    while (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    return line;
  }

  std::size_t BytesLeft() const { return rest_.size(); }

 private:
  std::string_view rest_;
};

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

// An empty number line is no number. ASCII needs no conversion before it is read.
std::int32_t NextNumber(TCatalogueLines& lines) {
  const std::string_view line = lines.NextOrEmpty();
  if (IsFewDigits(line)) return DigitsValue(line);
  return IsAscii(line) ? StrToInt(line) : StrToInt(otv::Cp1250ToUtf8(line));
}

// ASCII reads the same in code page 1250 and in UTF-8: most names need no conversion.
TManeuver ReadManeuver(TCatalogueLines& lines) {
  TManeuver maneuver;
  const std::string_view name = lines.NextOrEmpty().substr(0, kManeuverNameLength);
  maneuver.Name = IsAscii(name) ? std::string(name) : otv::Cp1250ToUtf8(name);
  maneuver.Cost = NextNumber(lines);
  maneuver.MinLevel = NextNumber(lines);
  return maneuver;
}

// Three lines of at least "\n", "0\n" and "0\n" per maneuver bound what a count can reserve.
constexpr std::size_t kLeastBytesPerManeuver = 5;

void ReadSection(TCatalogueLines& lines, std::vector<TManeuver>& section) {
  lines.NextOrEmpty();  // the title is not read
  const std::int32_t count = NextNumber(lines);
  if (count <= 0) return;
  section.reserve(
      std::min(static_cast<std::size_t>(count), lines.BytesLeft() / kLeastBytesPerManeuver + 1));
  for (std::int32_t i = 0; i < count; ++i)
    section.push_back(ReadManeuver(lines));
}

std::string ReadAll(std::istream& in) {
  std::string text;
  char buffer[65536];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
  if (in.bad()) throw otv::TFileError(EIO, {});
  return text;
}

}  // namespace

TManeuverCatalogue ReadManeuverCatalogue(std::string_view text) {
  TManeuverCatalogue catalogue;
  TCatalogueLines lines(text);
  try {
    for (auto& section : catalogue.lists)
      ReadSection(lines, section);
  } catch (const TUserError& error) {
    catalogue.error = error.what();
  }
  return catalogue;
}

TManeuverCatalogue ReadManeuverCatalogue(std::istream& in) {
  return ReadManeuverCatalogue(ReadAll(in));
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
    // Anything of that name counts: one that cannot be read is reported with the reason.
    if (fs::exists(candidate, error)) return candidate.lexically_normal().string();
  }
  return std::nullopt;
}

void LoadManeuverCatalogue(TCharacterSheet& sheet, const std::string& programFolder) {
  const auto path = FindManeuverCatalogue(programFolder);
  if (!path) throw TUserError("Plik Manewry.dat nie istnieje.");
  // A file that is there but cannot be read fails with the system's reason.
  TManeuverCatalogue catalogue = ReadManeuverCatalogue(otv::ReadWholeFile(*path));
  for (std::size_t i = 0; i < catalogue.lists.size(); ++i) {
    sheet.SetManeuverCatalogue(static_cast<TManeuverListId>(i), std::move(catalogue.lists[i]));
  }
  if (catalogue.error) throw TUserError(*catalogue.error);
}

}  // namespace ostrogar
