#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "common/error_boundary.h"
#include "common/outside_file.h"
#include "editor/model/editor_model.h"
#include "generator/cli/otvsheet.h"
#include "generator/powers/maneuver_catalogue.h"
#include "generator/storage/character_file_reader.h"
#include "generator/storage/freedesktop_file_types.h"
#include "generator/storage/ini_document.h"
#include "generator/storage/recovery_store.h"
#include "generator/storage/settings_file.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/fake_services.h"

// Every reader of an outside file against what a user's folder may hold in its place: a pipe, a
// device, a folder, a loop of links, a file larger than the reader takes. Each read ends at
// once (a reader that waited or read without end would be stopped by the alarm) and says what
// the thing is, naming it.
namespace ostrogar::testing {
namespace {

namespace fs = std::filesystem;
using otv::testing::TTemporaryFolder;
using otv::testing::WriteBytes;

constexpr unsigned kSecondsForAllReads = 60;

const fs::path kRichCharacter = fs::path(OSTROGAR_TEST_DATA) / "characters" / "rich_2_0.otv";

struct THostile {
  const char* name;
  std::function<void(const fs::path& at, std::uintmax_t limit)> make;
  const char* reason;  // "%L" stands for the limit's reason of a file too large
};

const THostile kHostiles[] = {
    {"Fifo", [](const fs::path& at, auto) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
     "nie jest zwykłym plikiem, lecz potokiem (FIFO)"},
    {"DeviceThroughALink", [](const fs::path& at, auto) { fs::create_symlink("/dev/zero", at); },
     "nie jest zwykłym plikiem, lecz urządzeniem znakowym"},
    {"Folder", [](const fs::path& at, auto) { fs::create_directory(at); },
     "nie jest zwykłym plikiem, lecz folderem"},
    {"LinkLoop", [](const fs::path& at, auto) { fs::create_symlink(at.filename(), at); },
     "dowiązania symboliczne tworzą pętlę"},
    // Sparse: as large as it says, at no cost.
    {"TooLarge",
     [](const fs::path& at, std::uintmax_t limit) {
       WriteBytes(at, "");
       fs::resize_file(at, limit + 1);
     },
     "%L"},
};

std::string TooLargeReason(std::uintmax_t limit) {
  const std::string megabytes = std::to_string(limit / otv::kMegabyte);
  return "jest za duży: " + megabytes + ",1 MB, a można wczytać najwyżej " + megabytes + " MB";
}

// What the user is told of the failure `read` throws: the programs' texts, or "" for none.
std::string Told(const std::function<void()>& read) {
  try {
    read();
  } catch (...) {
    return otv::FailureText(std::current_exception(), {"Brak pamięci.", "Nieznany błąd."});
  }
  return "";
}

std::string Named(const fs::path& file, const std::string& reason) {
  return "Plik „" + file.string() + "”: " + reason + ".";
}

// otvsheet names the file on the error stream its own way.
std::string NamedByOtvSheet(const fs::path& file, const std::string& reason) {
  return "otvsheet: " + file.string() + ": " + reason + "\n";
}

std::string RunOtvSheetIn(const fs::path& folder, const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  RunOtvSheet(arguments, {folder, {"1.01.2026", "12:00:00"}, nullptr}, out, err);
  return err.str();
}

struct TReader {
  const char* name;
  const char* fileName;  // the hostile thing takes the name of the file the reader reads
  std::uintmax_t limit;  // 0: the reader takes a file of any size
  // Reads from `folder` as the program does; what the user is told.
  std::function<std::string(const fs::path& folder)> read;
  std::function<std::string(const fs::path& file, const std::string& reason)> message = Named;
};

const TReader kReaders[] = {
    {"CharacterFile", "postać.otv", otv::kDocumentFileLimit,
     [](const fs::path& folder) {
       return Told([&] { ReadCharacterFile(folder / "postać.otv"); });
     }},
    {"Catalogue", "manewry.dat", otv::kDocumentFileLimit,
     [](const fs::path& folder) {
       TCharacterSheet sheet;
       return Told([&] { LoadManeuverCatalogue(sheet, folder); });
     }},
    {"Settings", "ostrogarkl.ini", otv::kSmallFileLimit,
     [](const fs::path& folder) { return Told([&] { ReadIniFile(folder / "ostrogarkl.ini"); }); }},
    {"EditorFile", "postać.otv", otv::kDocumentFileLimit,
     [](const fs::path& folder) {
       otvedytor::TEditorModel model;
       return Told([&] { model.Load(folder / "postać.otv"); });
     }},
    {"OtvSheetInput", "postać.otv", otv::kDocumentFileLimit,
     [](const fs::path& folder) { return RunOtvSheetIn(folder, {(folder / "postać.otv")}); },
     NamedByOtvSheet},
    {"OtvSheetAppendTarget", "postacie.txt", 0,
     [](const fs::path& folder) {
       return RunOtvSheetIn(folder, {"--append", folder / "postacie.txt", kRichCharacter.string()});
     },
     NamedByOtvSheet},
};

// Names for the test list, in place of the parameters' bytes.
void PrintTo(const THostile& hostile, std::ostream* out) {
  *out << hostile.name;
}
void PrintTo(const TReader& reader, std::ostream* out) {
  *out << reader.name;
}

class HostileFiles : public ::testing::TestWithParam<std::tuple<TReader, THostile>> {
 protected:
  void SetUp() override { ::alarm(kSecondsForAllReads); }
  void TearDown() override { ::alarm(0); }
};

TEST_P(HostileFiles, EndAtOnceAndAreNamedWithWhatTheyAre) {
  const auto& [reader, hostile] = GetParam();
  if (hostile.reason == std::string("%L") && reader.limit == 0)
    GTEST_SKIP() << "the reader takes a file of any size";
  TTemporaryFolder folder;
  const fs::path file = folder / reader.fileName;
  hostile.make(file, reader.limit);
  const std::string reason =
      hostile.reason == std::string("%L") ? TooLargeReason(reader.limit) : hostile.reason;
  EXPECT_NE(reader.read(folder.Path()).find(reader.message(file, reason)), std::string::npos)
      << reader.read(folder.Path());
  EXPECT_TRUE(fs::exists(fs::symlink_status(file)));  // left as it was
}

INSTANTIATE_TEST_SUITE_P(EveryReader, HostileFiles,
                         ::testing::Combine(::testing::ValuesIn(kReaders),
                                            ::testing::ValuesIn(kHostiles)),
                         [](const auto& test) {
                           return std::string(std::get<0>(test.param).name) +
                                  std::get<1>(test.param).name;
                         });

// The readers that tell the user nothing (the settings give their defaults, the registration
// and the recovery copies are the program's own business) must still end, and leave the thing
// in their file's place as it was.
class QuietHostileFiles : public ::testing::TestWithParam<THostile> {
 protected:
  void SetUp() override { ::alarm(kSecondsForAllReads); }
  void TearDown() override { ::alarm(0); }
};

TEST_P(QuietHostileFiles, LeaveTheSettingsAtTheirDefaultsAndTheThingAsItWas) {
  TTemporaryFolder folder;
  const fs::path file = folder / "ostrogarkl.ini";
  GetParam().make(file, otv::kSmallFileLimit);
  TSettingsFile settings(file, "ostrogartv");
  EXPECT_EQ(settings.Read("drukuj", "1"), "1");
  settings.Write("drukuj", "0");
  EXPECT_FALSE(settings.Flush());
  EXPECT_TRUE(fs::exists(fs::symlink_status(file)));
  EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(file)) &&
               fs::file_size(file) <= otv::kSmallFileLimit);
}

TEST_P(QuietHostileFiles, TheRegistrationEndsAndLeavesThemAsTheyWere) {
  TTemporaryFolder folder;
  const fs::path config = folder / "config";
  const fs::path entries = folder / "data" / "applications";
  fs::create_directories(config);
  fs::create_directories(entries);
  const std::vector<fs::path> hostile = {config / "mimeapps.list",
                                         entries / RegistrationDesktopEntryName()};
  for (const fs::path& file : hostile)
    GetParam().make(file, otv::kSmallFileLimit);
  TCallLog log;
  TFakePrograms programs{log};
  TFreedesktopFileTypes({folder / "data", config}, "<svg/>", programs).Register("/usr/bin/x");
  for (const fs::path& file : hostile) {
    SCOPED_TRACE(file);
    EXPECT_TRUE(fs::exists(fs::symlink_status(file)));
    // A file too large is the program's own entry gone wrong: that one is written anew.
    if (file == hostile[1] && GetParam().reason == std::string("%L")) continue;
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(file)) &&
                 fs::file_size(file) <= otv::kSmallFileLimit);
  }
}

// Whatever lies in the recovery folder under a copy's name and is no copy is never offered nor
// read to its end: it is named among what was skipped.
TEST_P(QuietHostileFiles, ARecoveryCopyWithAHostileNoteOrBodyIsSkipped) {
  for (const char* hostile : {"kopia-1-2.info", "kopia-1-2.otv"}) {
    SCOPED_TRACE(hostile);
    TTemporaryFolder folder;
    if (std::string_view(hostile).ends_with(".info"))
      fs::copy_file(kRichCharacter, folder / "kopia-1-2.otv");
    GetParam().make(folder / hostile, otv::kDocumentFileLimit);
    TRecoveryStore store(folder.Path());
    const TOrphans orphans = store.Orphans();
    EXPECT_TRUE(orphans.copies.empty());
    EXPECT_EQ(orphans.skipped, std::vector<fs::path>{folder / "kopia-1-2.otv"});
  }
}

INSTANTIATE_TEST_SUITE_P(EveryThing, QuietHostileFiles, ::testing::ValuesIn(kHostiles),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace ostrogar::testing
