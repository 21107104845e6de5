/*
 * Kills a writer part-way in a child process and checks what the next program finds in the folder.
 * TDyingDisk kills the child once its byte room is used up, so the death falls inside a write at a
 * chosen byte. After a killed WriteFileAtomically, the target still holds its old bytes and one
 * temporary file lies beside it; a save of another file or RemoveLeftovers removes it. After a
 * killed AppendToFile, the target has grown by part of the sheet and a note lies beside it; the
 * next append or RemoveLeftovers cuts the target back to its old length and removes the note.
 */
#include "common/leftover_files.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/atomic_file.h"
#include "tests/common/killed_child.h"
#include "tests/support/temporary_folder.h"

namespace otv {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// A writer killed half-way in a child process, and what the next program does in the folder.
struct TNextStep {
  // Printed through SCOPED_TRACE, so a failure names the next step that was tried.
  const char* name;
  std::function<void(const fs::path& target)> step;
};

// The two things the next program may do first; each must remove the killed save's temporary file.
const TNextStep kNextSteps[] = {
    {"a save of another file",
     [](const fs::path& target) {
       // The other file is saved and then removed, so the folder's names can be compared to the
       // target alone.
       WriteFileAtomically(target.parent_path() / "inny.otv", "inny");
       fs::remove(target.parent_path() / "inny.otv");
     }},
    {"a program's start", [](const fs::path& target) { RemoveLeftovers(target.parent_path()); }},
};

TEST(KilledLeftovers, ASaveKilledHalfWayLeavesTheOldFileAndItsTemporaryFileGoesNext) {
  const std::string old = "stara postać\r\n";
  // 100000 bytes with room for 50000, so the child dies in the middle of writing the replacement.
  const std::string replacement(100000, 'n');
  for (const TNextStep& next : kNextSteps) {
    SCOPED_TRACE(next.name);
    TTemporaryFolder folder;
    const fs::path target = folder / "postać.otv";
    WriteBytes(target, old);
    // RunAndKill is true only when the child ended by a signal. The 10 seconds is only an upper
    // bound, since TDyingDisk kills the child itself.
    ASSERT_TRUE(testing::RunAndKill(
        [&] {
          testing::TDyingDisk disk(replacement.size() / 2);
          TScopedFileSystem scope(disk);
          WriteFileAtomically(target, replacement);
        },
        std::chrono::seconds(10)));
    EXPECT_EQ(ReadBytes(target), old);
    // Two names: the target and the temporary file.
    ASSERT_EQ(folder.Names().size(), 2u);  // the temporary file
    next.step(target);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"postać.otv"});
    EXPECT_EQ(ReadBytes(target), old);
  }
}

TEST(KilledLeftovers, AnAppendKilledHalfWayIsCutBackByTheNextAppendOrStart) {
  const std::string old = "Pierwsza postać\r\n";
  const std::string sheet(100000, 's');
  const std::string next = "Następna postać\r\n";
  for (const bool byAppend : {true, false}) {
    SCOPED_TRACE(byAppend ? "next append" : "a program's start");
    TTemporaryFolder folder;
    const fs::path target = folder / "postacie.txt";
    WriteBytes(target, old);
    ASSERT_TRUE(testing::RunAndKill(
        [&] {
          // 50000 bytes of room: the note, written first, fits, and the sheet breaks half-way.
          testing::TDyingDisk disk(sheet.size() / 2);  // the note fits, half of the sheet
          TScopedFileSystem scope(disk);
          AppendToFile(target, sheet);
        },
        std::chrono::seconds(10)));
    // The target is larger than before, so the append wrote part of the sheet into the target
    // itself.
    ASSERT_GT(ReadBytes(target).size(), old.size());  // half a sheet, and the note beside it
    ASSERT_EQ(folder.Names().size(), 2u);
    if (byAppend) {
      AppendToFile(target, next);
      // The half sheet is cut away before the new bytes go in, so the file is the old bytes plus
      // the next ones and nothing between.
      EXPECT_EQ(ReadBytes(target), old + next);
    } else {
      RemoveLeftovers(folder.Path());
      EXPECT_EQ(ReadBytes(target), old);
    }
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"postacie.txt"});
  }
}

TEST(KilledLeftovers, AnAppendKilledInAFileItCreatedLeavesNoFile) {
  TTemporaryFolder folder;
  const fs::path target = folder / "nowy.txt";
  ASSERT_TRUE(testing::RunAndKill(
      [&] {
        // Room for 5000 of the 10000 bytes.
        testing::TDyingDisk disk(5000);
        TScopedFileSystem scope(disk);
        AppendToFile(target, std::string(10000, 's'));
      },
      std::chrono::seconds(10)));
  // The target did not exist before the append, so RemoveLeftovers removes both the half-written
  // file and its note, leaving the folder empty.
  RemoveLeftovers(folder.Path());
  EXPECT_TRUE(folder.Names().empty());
}

TEST(KilledLeftovers, ANoteOfAFileReplacedSinceIsDroppedAndTheFileKept) {
  TTemporaryFolder folder;
  const fs::path target = folder / "postacie.txt";
  WriteBytes(target, "stara\r\n");
  ASSERT_TRUE(testing::RunAndKill(
      [&] {
        testing::TDyingDisk disk(500);
        TScopedFileSystem scope(disk);
        AppendToFile(target, std::string(1000, 's'));
      },
      std::chrono::seconds(10)));
  // The new file is made while the old one still exists, so it cannot take the old one's number.
  WriteBytes(folder / "nowa", "nowa, dłuższa niż stara\r\n");
  // The rename puts a new file in the target's place, so the note left by the killed append now
  // refers to a file that is gone.
  fs::rename(folder / "nowa", target);
  // Cutting the file back to the old length (7 bytes) would shorten the new, longer file. The
  // content check proves the note is dropped without touching the file.
  RemoveLeftovers(folder.Path());
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"postacie.txt"});
  EXPECT_EQ(ReadBytes(target), "nowa, dłuższa niż stara\r\n");
}

}  // namespace
}  // namespace otv
