#include "generator/powers/maneuver_catalogue.h"

#include <filesystem>
#include <sstream>

#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "common/text_lines.h"
#include "generator/model/conversion.h"

namespace ostrogar {
namespace {

constexpr const char* kCatalogueName = "manewry.dat";

// Past the end of the file every line reads as empty, and an empty number line is no number.
std::int32_t NextNumber(otv::TLineReader& reader) {
  return StrToInt(otv::Cp1250ToUtf8(reader.NextOrEmpty()));
}

TManeuver ReadManeuver(otv::TLineReader& reader) {
  TManeuver maneuver;
  const std::string name = reader.NextOrEmpty();
  maneuver.Name = otv::Cp1250ToUtf8(std::string_view(name).substr(0, kManeuverNameLength));
  maneuver.Cost = NextNumber(reader);
  maneuver.MinLevel = NextNumber(reader);
  return maneuver;
}

void ReadSection(otv::TLineReader& reader, std::vector<TManeuver>& section) {
  reader.NextOrEmpty();  // the title is not read
  const std::int32_t count = NextNumber(reader);
  for (std::int32_t i = 0; i < count; ++i)
    section.push_back(ReadManeuver(reader));
}

}  // namespace

TManeuverCatalogue ReadManeuverCatalogue(std::istream& in) {
  TManeuverCatalogue catalogue;
  otv::TLineReader reader(in);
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
    // Anything of that name counts: one that cannot be read is reported with the reason.
    if (fs::exists(candidate, error)) return candidate.lexically_normal().string();
  }
  return std::nullopt;
}

void LoadManeuverCatalogue(TCharacterSheet& sheet, const std::string& programFolder) {
  const auto path = FindManeuverCatalogue(programFolder);
  if (!path) throw TUserError("Plik Manewry.dat nie istnieje.");
  // A file that is there but cannot be read fails with the system's reason.
  std::istringstream file(otv::ReadWholeFile(*path));
  TManeuverCatalogue catalogue = ReadManeuverCatalogue(file);
  for (std::size_t i = 0; i < catalogue.lists.size(); ++i) {
    sheet.SetManeuverCatalogue(static_cast<TManeuverListId>(i), std::move(catalogue.lists[i]));
  }
  if (catalogue.error) throw TUserError(*catalogue.error);
}

}  // namespace ostrogar
