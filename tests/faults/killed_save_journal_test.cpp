#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "common/atomic_file.h"
#include "generator/storage/recovery_store.h"
#include "tests/common/killed_child.h"
#include "tests/support/temporary_folder.h"

// A save killed half-way leaves its temporary file beside the file it was to replace, in a
// folder the next run may never look into: the folder was noted before the save began, and the
// next start sweeps it.
namespace ostrogar {
namespace {

namespace fs = std::filesystem;
using otv::testing::ReadBytes;
using otv::testing::TTemporaryFolder;
using otv::testing::WriteBytes;

TEST(KilledSaveJournal, TheNextStartSweepsTheFolderAKilledSaveWroteInto) {
  TTemporaryFolder recovery;
  TTemporaryFolder characters;
  const fs::path target = characters / "Żaneta.otv";
  WriteBytes(target, "stara\r\n");
  const std::string replacement(100000, 'n');
  ASSERT_TRUE(otv::testing::RunAndKill(
      [&] {
        TRecoveryStore store(recovery.Path());
        store.NoteSaveFolder(characters.Path());
        otv::testing::TDyingDisk disk(replacement.size() / 2);
        otv::TScopedFileSystem scope(disk);
        otv::WriteFileAtomically(target, replacement);
      },
      std::chrono::seconds(30)));
  ASSERT_EQ(characters.Names().size(), 2u) << "the temporary file of the killed save";

  TRecoveryStore next(recovery.Path());
  EXPECT_TRUE(next.Orphans().copies.empty());
  EXPECT_EQ(characters.Names(), std::vector<std::string>{"Żaneta.otv"});
  EXPECT_EQ(ReadBytes(target), "stara\r\n");
  for (const std::string& name : recovery.Names())
    EXPECT_FALSE(name.ends_with(".folders")) << "the note is forgotten once swept";
}

}  // namespace
}  // namespace ostrogar
