#include "generator/powers/maneuver_catalogue.h"

#include <filesystem>
#include <fstream>

#include "common/cp1250.h"
#include "generator/model/conversion.h"

namespace ostrogar {
namespace {

constexpr const char* kCatalogueName = "manewry.dat";

// Reads lines ending in CR LF or LF alone; past the end every line reads as empty.
class TLineReader {
 public:
  explicit TLineReader(std::istream& in) : in_(in) {}

  std::string NextLine() {
    std::string line;
    if (!std::getline(in_, line)) return {};
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }

  std::int32_t NextNumber() { return StrToInt(otv::Cp1250ToUtf8(NextLine())); }

 private:
  std::istream& in_;
};

TManeuver ReadManeuver(TLineReader& reader) {
  TManeuver maneuver;
  const std::string name = reader.NextLine();
  maneuver.Name = otv::Cp1250ToUtf8(std::string_view(name).substr(0, kManeuverNameLength));
  maneuver.Cost = reader.NextNumber();
  maneuver.MinLevel = reader.NextNumber();
  return maneuver;
}

void ReadSection(TLineReader& reader, std::vector<TManeuver>& section) {
  reader.NextLine();  // the title is not read
  const std::int32_t count = reader.NextNumber();
  for (std::int32_t i = 0; i < count; ++i)
    section.push_back(ReadManeuver(reader));
}

}  // namespace

TManeuverCatalogue ReadManeuverCatalogue(std::istream& in) {
  TManeuverCatalogue catalogue;
  TLineReader reader(in);
  try {
    for (auto& section : catalogue.lists)
      ReadSection(reader, section);
  } catch (const TUserError& error) {
    catalogue.error = error.what();
  }
  return catalogue;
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
    if (fs::is_regular_file(candidate, error)) return candidate.lexically_normal().string();
  }
  return std::nullopt;
}

void LoadManeuverCatalogue(TCharacterSheet& sheet, const std::string& programFolder) {
  const auto path = FindManeuverCatalogue(programFolder);
  std::ifstream file;
  if (path) file.open(*path, std::ios::binary);
  if (!path || !file) throw TUserError("Plik Manewry.dat nie istnieje.");
  TManeuverCatalogue catalogue = ReadManeuverCatalogue(file);
  for (std::size_t i = 0; i < catalogue.lists.size(); ++i) {
    sheet.SetManeuverCatalogue(static_cast<TManeuverListId>(i), std::move(catalogue.lists[i]));
  }
  if (catalogue.error) throw TUserError(*catalogue.error);
}

}  // namespace ostrogar
