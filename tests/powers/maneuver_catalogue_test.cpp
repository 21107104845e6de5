/*
 * Checks how the maneuver catalogue is read from a stream or a string into four lists of records,
 * each record holding a name, a cost and a minimum level. A broken number stops reading with the
 * conversion error and its line number, but the records read before it are kept; a stream that
 * fails is thrown as a file error instead. The folder fixture builds a scratch tree with a bin
 * directory and copies good.dat wherever a case needs a catalogue, so that finding and loading can
 * be checked against real paths.
 */
#include "generator/powers/maneuver_catalogue.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <streambuf>

#include "generator/model/conversion.h"
#include "tests/support/temporary_folder.h"

namespace ostrogar {
namespace {

namespace fs = std::filesystem;
const fs::path kCatalogues = fs::path(OSTROGAR_TEST_DATA) / "catalogues";

// The fixture is opened in binary so that carriage returns reach the reader as they are in the
// file. A missing fixture is reported with its name, and the reader still runs, so the failure
// shows up in the assertions that follow.
TManeuverCatalogue Read(const std::string& fixture) {
  std::ifstream file(kCatalogues / fixture, std::ios::binary);
  EXPECT_TRUE(file) << fixture;
  return ReadManeuverCatalogue(file);
}

std::vector<std::string> Names(const TManeuverRecords& list) {
  std::vector<std::string> names;
  for (const auto& maneuver : list)
    names.emplace_back(maneuver.Name);
  return names;
}

TEST(ManeuverCatalogue, ReadsTheFourSectionsInOrder) {
  const auto catalogue = Read("good.dat");
  EXPECT_FALSE(catalogue.error);
  EXPECT_EQ(Names(catalogue.lists[0]), (std::vector<std::string>{"Podcięcie", "Chwyt zapaśniczy"}));
  EXPECT_TRUE(catalogue.lists[1].empty());
  ASSERT_EQ(catalogue.lists[2].size(), 1u);
  EXPECT_EQ(Names(catalogue.lists[3]), std::vector<std::string>{"Rzut z obrotu"});
  const TManeuver& first = catalogue.lists[0][0];
  EXPECT_EQ(first.Cost, 3);
  EXPECT_EQ(first.MinLevel, 2);
  // The item text puts the minimum level before the cost: level 2 and cost 3 give "(2/3)".
  EXPECT_EQ(ManeuverItemText(first), "Podcięcie (2/3)");
}

TEST(ManeuverCatalogue, CutsLongNamesToTheirFirstHundredCharacters) {
  const auto catalogue = Read("good.dat");
  const std::string name(catalogue.lists[2][0].Name);
  // The kept name holds 100 characters, Ł and 99 a's, so the cut counts characters rather than
  // bytes.
  EXPECT_EQ(name, std::string("Ł").append(99, 'a'));
  EXPECT_EQ(ManeuverItemText(catalogue.lists[2][0]), name + " (3/4)");
}

TEST(ManeuverCatalogue, AcceptsLineFeedsAloneAndALastLineWithoutEnd) {
  const auto catalogue = Read("lf_only_no_final_end.dat");
  EXPECT_FALSE(catalogue.error);
  EXPECT_EQ(Names(catalogue.lists[0]), std::vector<std::string>{"Żelazny uścisk"});
}

TEST(ManeuverCatalogue, BrokenFilesStopWithTheConversionErrorAndKeepWhatWasRead) {
  const struct {
    const char* fixture;
    const char* error;
    std::size_t line;  // a missing line counts where it would stand
    std::size_t keptInFirstList;
    std::size_t keptInSecondList;
  } cases[] = {
      {"bad_number.dat", "'abc' nie jest poprawną wartością całkowitą", 7, 1, 0},
      {"count_beyond_end.dat", "'' nie jest poprawną wartością całkowitą", 10, 2, 0},
      {"negative_count.dat", nullptr, 0, 0, 1},
  };
  // A negative count reads as an empty section and reading goes on, so the second list still gets
  // its one record.
  for (const auto& c : cases) {
    const auto catalogue = Read(c.fixture);
    SCOPED_TRACE(c.fixture);
    if (c.error) {
      ASSERT_TRUE(catalogue.error);
      EXPECT_EQ(*catalogue.error, c.error);
      EXPECT_EQ(catalogue.errorLine, c.line);
    } else {
      EXPECT_FALSE(catalogue.error);
    }
    EXPECT_EQ(catalogue.lists[0].size(), c.keptInFirstList);
    EXPECT_EQ(catalogue.lists[1].size(), c.keptInSecondList);
  }
}

// Every carriage return at the end of a line is dropped, not only the last one.
TEST(ManeuverCatalogue, ALineEndingInSeveralCarriageReturnsReadsAsTheLine) {
  const auto catalogue = Read("several_carriage_returns.dat");
  EXPECT_FALSE(catalogue.error);
  ASSERT_EQ(catalogue.lists[0].size(), 1u);
  EXPECT_EQ(catalogue.lists[0][0].Name, "Chwyt");
  EXPECT_EQ(catalogue.lists[0][0].Cost, 3);
  EXPECT_EQ(catalogue.lists[0][0].MinLevel, 1);
}

TEST(ManeuverCatalogue, CostsAndLevelsAtThe32BitLimitsAreRead) {
  const auto catalogue = Read("extreme_costs.dat");
  EXPECT_FALSE(catalogue.error);
  ASSERT_EQ(catalogue.lists[0].size(), 3u);
  EXPECT_EQ(catalogue.lists[0][0].Cost, 2147483647);
  // Written as a difference because the literal 2147483648 does not fit in an int.
  EXPECT_EQ(catalogue.lists[0][2].Cost, -2147483647 - 1);
  // The fourth list's record has minimum level 2147483647 and cost -2147483648, and both are
  // printed in full.
  EXPECT_EQ(ManeuverItemText(catalogue.lists[3][0]), "Nieosiagalny (2147483647/-2147483648)");
}

// Plain digits are read on a short path; every form must read as any number of the program does.
TEST(ManeuverCatalogue, EveryFormOfNumberReadsAsTheProgramReadsNumbers) {
  // A leading space, a plus or minus sign and leading zeros must all read to the same value as the
  // program's number reader gives.
  const struct {
    const char* cost;
    std::int32_t read;
  } cases[] = {
      {"0", 0},  {"007", 7}, {"123456789", 123456789}, {"1234567890", 1234567890}, {" 5", 5},
      {"+5", 5}, {"-5", -5}, {"0000000000012", 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cost);
    // A one-section catalogue: section name, a count of 1, then the record's name, cost and
    // minimum level.
    const std::string text = std::string("Walka\r\n1\r\nCios\r\n") + c.cost + "\r\n2\r\n";
    const auto catalogue = ReadManeuverCatalogue(std::string_view(text));
    ASSERT_EQ(catalogue.lists[0].size(), 1u);
    EXPECT_EQ(catalogue.lists[0][0].Cost, c.read);
    EXPECT_EQ(catalogue.lists[0][0].MinLevel, 2);
  }
  // A trailing letter refuses the whole value rather than reading the leading 5.
  const auto broken = ReadManeuverCatalogue(std::string_view("Walka\r\n1\r\nCios\r\n5a\r\n2\r\n"));
  ASSERT_TRUE(broken.error);
  EXPECT_EQ(*broken.error, "'5a' nie jest poprawną wartością całkowitą");
}

// A stream that gives a few lines and then fails as a broken disk does.
class TFailingInput : public std::streambuf {
 public:
  // The reader first gets the bytes held in good_, which are not enough for the two records
  // promised by the count, so its next read reaches underflow, and that throws.
  TFailingInput() { setg(good_, good_, good_ + sizeof good_ - 1); }

 protected:
  int_type underflow() override { throw std::runtime_error("read error"); }

 private:
  char good_[16] = "Walka\r\n2\r\nCh";
};

// The thrown read error must come out as a TFileError carrying EIO, not as a catalogue that simply
// ends early.
TEST(ManeuverCatalogue, AStreamThatFailsIsAFileErrorNotAShortCatalogue) {
  TFailingInput buffer;
  std::istream in(&buffer);
  try {
    ReadManeuverCatalogue(in);
    FAIL() << "no error";
  } catch (const otv::TFileError& error) {
    EXPECT_EQ(error.SystemError(), EIO);
  }
}

// Each case gets its own scratch root containing an empty bin folder, which stands for the folder
// the program runs from.
class CatalogueFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root = scratch.Path();
    fs::create_directories(root / "bin");
  }
  void Place(const fs::path& where) {
    fs::create_directories(where.parent_path());
    fs::copy_file(kCatalogues / "good.dat", where);
  }
  otv::testing::TTemporaryFolder scratch;
  fs::path root;
};

// With no file anywhere the search yields nothing. The shared copy is found under
// bin/../share/ostrogar and returned in its normalised form, and a copy placed in bin afterwards
// takes precedence over it.
TEST_F(CatalogueFolder, IsFoundBesideTheProgramFirstThenInTheSharedDataFolder) {
  EXPECT_FALSE(FindManeuverCatalogue(root / "bin"));
  Place(root / "share" / "ostrogar" / "manewry.dat");
  EXPECT_EQ(FindManeuverCatalogue(root / "bin"),
            (root / "share" / "ostrogar" / "manewry.dat").lexically_normal());
  Place(root / "bin" / "manewry.dat");
  EXPECT_EQ(FindManeuverCatalogue(root / "bin"), (root / "bin" / "manewry.dat").lexically_normal());
}

// A missing file is a user error with a readable message. Once a file is placed, the first section
// fills LMan_ww and the fourth fills LMan_wr.
TEST_F(CatalogueFolder, LoadingFillsTheCheckListsOrSaysTheFileIsMissing) {
  TCharacterSheet sheet;
  try {
    LoadManeuverCatalogue(sheet, root / "bin");
    FAIL() << "no error";
  } catch (const TUserError& error) {
    EXPECT_STREQ(error.what(), "Plik Manewry.dat nie istnieje.");
  }
  Place(root / "bin" / "manewry.dat");
  LoadManeuverCatalogue(sheet, root / "bin");
  EXPECT_EQ(sheet.Maneuvers(TManeuverListId::LMan_ww).items.size(), 2u);
  EXPECT_EQ(sheet.Maneuvers(TManeuverListId::LMan_wr).records[0].Name, "Rzut z obrotu");
}

// A folder in the catalogue's place is reported as EISDIR together with its path.
TEST_F(CatalogueFolder, ACatalogueThatIsAFolderSaysWhy) {
  const fs::path catalogue = root / "bin" / "manewry.dat";
  fs::create_directory(catalogue);
  TCharacterSheet sheet;
  try {
    LoadManeuverCatalogue(sheet, root / "bin");
    FAIL() << "no error";
  } catch (const otv::TFileError& error) {
    EXPECT_EQ(error.SystemError(), EISDIR);
    EXPECT_EQ(error.Path(), catalogue);
  }
}

TEST_F(CatalogueFolder, ACatalogueThatCannotBeReadSaysWhy) {
  const fs::path catalogue = root / "bin" / "manewry.dat";
  Place(catalogue);
  fs::permissions(catalogue, fs::perms::none);
  // Some users, such as an administrator, can still open a file whose permissions are removed; the
  // case is skipped when that happens.
  if (std::ifstream(catalogue)) GTEST_SKIP() << "the permissions do not hold for this user";
  TCharacterSheet sheet;
  try {
    LoadManeuverCatalogue(sheet, root / "bin");
    FAIL() << "no error";
  } catch (const otv::TFileError& error) {
    EXPECT_EQ(error.SystemError(), EACCES);
    EXPECT_EQ(error.Path(), catalogue);
  }
}

}  // namespace
}  // namespace ostrogar
