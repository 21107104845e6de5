/*
 * Helpers shared by the storage tests: paths and bytes of fixtures, replacing one line of a file,
 * a sheet with small maneuver catalogues, and a round trip of a sheet through the character file
 * reader, applier and writer.
 */
#include "tests/storage/storage_fixture.h"

#include <sstream>

#include "common/atomic_file.h"
#include "common/outside_file.h"
#include "generator/storage/character_file_apply.h"
#include "generator/storage/character_file_reader.h"
#include "generator/storage/character_file_writer.h"

namespace ostrogar::testing {

std::filesystem::path CharacterFixture(std::string_view name) {
  return std::filesystem::path(OSTROGAR_TEST_DATA) / "characters" / name;
}

std::string FixtureBytes(std::string_view name) {
  return otv::ReadWholeFile(CharacterFixture(name), otv::kDocumentFileLimit);
}

// Walks past number minus one newlines to reach the line's start, then cuts at the next CRLF, so
// the line's text is replaced and its CRLF is kept. For example, "a\r\nb\r\n" with number 2 and
// text "c" gives "a\r\nc\r\n". The line must exist and end in CRLF.
std::string WithLine(std::string_view bytes, int number, std::string_view text) {
  std::size_t start = 0;
  for (int line = 1; line < number; ++line)
    start = bytes.find('\n', start) + 1;
  const std::size_t end = bytes.find("\r\n", start);
  std::string changed(bytes.substr(0, start));
  changed += text;
  changed += bytes.substr(end);
  return changed;
}

TStorageSheet::TStorageSheet() {
  using L = TManeuverListId;
  SetManeuverCatalogue(L::LMan_ww,
                       {{"Podcięcie", 3, 2}, {"Chwyt", 1, 1}, {"Rzut przez biodro", 2, 3}});
  SetManeuverCatalogue(L::LMan_wb, {{"Finta", 2, 1}, {"Rozbrojenie", 4, 3}});
  SetManeuverCatalogue(L::LMan_wr, {{"Rzut z obrotu", 1, 1}});
}

bool LoadBytes(TCharacterSheet& sheet, const std::string& bytes) {
  std::istringstream in(bytes);
  // Only the surplusManeuvers flag of the apply result is returned.
  return ApplyCharacterFile(sheet, ReadCharacterFile(in)).surplusManeuvers;
}

std::string SavedBytes(const TCharacterSheet& sheet) {
  std::ostringstream out;
  WriteCharacterFile(sheet, out);
  return std::move(out).str();
}

}  // namespace ostrogar::testing
