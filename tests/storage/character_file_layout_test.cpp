#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "common/user_error.h"
#include "generator/storage/character_file_reader.h"
#include "generator/storage/character_file_writer.h"
#include "tests/storage/storage_fixture.h"

// Where each value of the plain file data lies, written out line by line here rather than taken
// from the program's table of the file, so that two values that trade places fail.
namespace ostrogar {
namespace {

using D = otv::TCharacterFileData;
using testing::FixtureBytes;
using testing::WithLine;

D Read(const std::string& bytes) {
  std::istringstream in(bytes);
  return ReadCharacterFile(in);
}

std::string Written(const D& file) {
  std::ostringstream out;
  WriteCharacterFile(file, out);
  return std::move(out).str();
}

// Index of a slot name: by trait, Wiedza1 first.
constexpr std::size_t kWiedza1 = 0, kRzemioslo1 = 4, kSztuka1 = 8, kWystepy1 = 12, kWlasna1 = 16;

// Assigned from strings rather than literals: GCC 12 warns falsely about a literal assigned.
const std::string kText = "t";
const std::string kNumber = "7";
const std::string kTicked = "1";

struct TLineCase {
  int line;  // of the blank character's file, whose memos hold nothing but "Brak" each
  std::string text;
  std::function<void(D&)> change;
};

TEST(CharacterFileLayout, EveryLineCarriesItsOwnValueBothWays) {
  const TLineCase cases[] = {
      {1, "7", [](D& d) { d.minima[0] = 7; }},
      {92, "7", [](D& d) { d.minima[91] = 7; }},
      {93, "7", [](D& d) { d.maxima[0] = 7; }},
      {184, "7", [](D& d) { d.maxima[91] = 7; }},
      {185, "7", [](D& d) { d.values[0] = 7; }},
      {276, "7", [](D& d) { d.values[91] = 7; }},
      {277, kText, [](D& d) { d.slotNames[kWystepy1] = kText; }},
      {280, kText, [](D& d) { d.slotNames[kWystepy1 + 3] = kText; }},
      {281, kText, [](D& d) { d.slotNames[kWiedza1] = kText; }},
      {285, kText, [](D& d) { d.slotNames[kWlasna1] = kText; }},
      {289, kText, [](D& d) { d.slotNames[kSztuka1] = kText; }},
      {293, kText, [](D& d) { d.slotNames[kRzemioslo1] = kText; }},
      {296, kText, [](D& d) { d.slotNames[kRzemioslo1 + 3] = kText; }},
      {297, "7", [](D& d) { d.driada_dod_punkty = 7; }},
      {298, "7", [](D& d) { d.SPunkty = 7; }},
      {299, "7", [](D& d) { d.PunktyWatrosc2 = 7; }},
      {300, "7", [](D& d) { d.PozostalePunkty = 7; }},
      {301, "-1", [](D& d) { d.czlowiek = true; }},
      {302, "7", [](D& d) { d.punc_poz = 7; }},
      {303, "-1", [](D& d) { d.LPuncShown = true; }},
      {304, "-1", [](D& d) { d.LplusShown = true; }},
      {305, kText, [](D& d) { d.ERasa = kText; }},
      {306, "7", [](D& d) { d.ilosc_umiejetnossci = 7; }},
      {307, kText, [](D& d) { d.EProfesja = kText; }},
      {308, kText, [](D& d) { d.Eimie = kText; }},
      {309, kNumber, [](D& d) { d.EUmiejetnosci = kNumber; }},
      {310, kNumber, [](D& d) { d.EIloscU = kNumber; }},
      {313, "1", [](D& d) { d.nie_wrodzona[0] = 1; }},
      {395, "1", [](D& d) { d.nie_wrodzona[82] = 1; }},
      {397, "3", [](D& d) { d.SManewry = 3; }},
      {398, "1\r\nn", [](D& d) { d.MInfo = {"n"}; }},
      {399, "-1", [](D& d) { d.CDolacz = true; }},
      {401, kTicked, [](D& d) { d.LMan_ww = kTicked; }},
      {402, kTicked, [](D& d) { d.LMan_wb = kTicked; }},
      {403, kTicked, [](D& d) { d.LMan_ws = kTicked; }},
      {404, kTicked, [](D& d) { d.LMan_wr = kTicked; }},
      {405, kNumber, [](D& d) { d.EMan1 = kNumber; }},
      {406, kText, [](D& d) { d.EPrzeznaczenie = kText; }},
      {407, "2", [](D& d) { d.SOS1 = 2; }},
      {408, "2", [](D& d) { d.SOS2 = 2; }},
      {409, "1\r\nn", [](D& d) { d.MinfoP = {"n"}; }},
      {411, "n", [](D& d) { d.MWypos = {"n"}; }},
      {413, "n", [](D& d) { d.MBron = {"n"}; }},
      {415, "n", [](D& d) { d.MZbroja = {"n"}; }},
      {416, "1\r\nn", [](D& d) { d.Mczary = {"n"}; }},
      {417, "1\r\nn", [](D& d) { d.MModlitwy = {"n"}; }},
      {418, "1\r\nn", [](D& d) { d.Mznaki = {"n"}; }},
  };
  const std::string blank = FixtureBytes("blank_2_0.otv");
  const D blankData = Read(blank);
  for (const TLineCase& c : cases) {
    SCOPED_TRACE(c.line);
    D expected = blankData;
    c.change(expected);
    const std::string bytes = WithLine(blank, c.line, c.text);
    EXPECT_TRUE(Read(bytes) == expected) << "read";
    EXPECT_TRUE(Written(expected) == bytes) << "written";
  }
}

// A file read as an older version writes back what that version holds, and nothing more.
TEST(CharacterFileLayout, EveryVersionWritesBackTheBytesItWasReadFrom) {
  const struct {
    const char* read;
    const char* written;
  } cases[] = {
      {"rich_1_3_ends_310.otv", "rich_1_3_ends_310.otv"},
      {"rich_1_3_ends_311.otv", "rich_1_3_ends_310.otv"},
      {"rich_1_4_ends_395.otv", "rich_1_4_ends_395.otv"},
      {"rich_1_4_ends_396.otv", "rich_1_4_ends_395.otv"},
      {"rich_1_43_ends_t2.otv", "rich_1_43_ends_t2.otv"},
      {"rich_1_43_ends_t3.otv", "rich_1_43_ends_t2.otv"},
      {"rich_2_0.otv", "rich_2_0.otv"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.read);
    EXPECT_EQ(Written(Read(FixtureBytes(c.read))), FixtureBytes(c.written));
  }
}

// A field that shows a number but holds other text would give a file the load refuses.
TEST(CharacterFileLayout, AFieldsNumberThatIsNoNumberStopsTheWriteBeforeAnyByte) {
  D file = Read(FixtureBytes("blank_2_0.otv"));
  for (std::string D::*field : {&D::EUmiejetnosci, &D::EIloscU, &D::EMan1}) {
    D broken = file;
    broken.*field = kText;
    std::ostringstream out;
    EXPECT_THROW(WriteCharacterFile(broken, out), otv::TUserError);
    EXPECT_TRUE(out.str().empty());
  }
}

}  // namespace
}  // namespace ostrogar
