/*
 * Each writer from Writers() runs on its own small tmpfs whose target already holds kOldBytes. A
 * test spoils the disk or the target's place, calls the writer through FailureText and compares
 * the shown text with Message. It then checks the old bytes and the sorted listing of the folder,
 * so a leftover temporary file fails the test. Where no tmpfs can be mounted, SetUp skips the
 * test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/atomic_file.h"
#include "common/outside_file.h"
#include "common/user_error.h"
#include "tests/faults/small_disk.h"
#include "tests/faults/writers.h"

// Every writer against a full disk, a read-only disk, a folder where its file should be and a
// symbolic link into a full disk: the save fails with the program's text for the fault, the old
// file keeps every byte, and nothing is left behind.
namespace ostrogar::testing {
namespace {

namespace fs = std::filesystem;

const std::string kOldBytes = "Stara postać\r\n";

// Sorted, so the expected lists do not depend on the order the directory yields its entries.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The text the writer's program shows for the failure of `save`, or "saved" when it did not fail.
std::string FailureText(const TWriter& writer, const fs::path& target) {
  // Only TFileError is caught, so any other exception fails the test. "saved" never equals a
  // Message text, so a writer that wrongly succeeds shows up as a mismatch.
  try {
    writer.save(target);
  } catch (const otv::TFileError& error) {
    return otv::FileErrorMessage(error);
  }
  return "saved";
}

// For example, Message("/t/a.otv", "dysk jest pełny") gives "Plik „/t/a.otv”: dysk jest pełny.".
std::string Message(const fs::path& file, const std::string& reason) {
  return "Plik „" + file.string() + "”: " + reason + ".";
}

class WriterFaults : public ::testing::TestWithParam<TWriter> {
 protected:
  void SetUp() override {
    disk_ = TSmallDisk::Mount();
    // A skip in SetUp also skips the test body, so Disk() is never reached with a null disk.
    if (!disk_) GTEST_SKIP() << "a tmpfs cannot be mounted here";
    target_ = disk_->Path() / "postać.otv";
    // The old file is written before any fault, so every test starts from the same known bytes.
    otv::WriteFileAtomically(target_, kOldBytes);
  }

  const TSmallDisk& Disk() const { return *disk_; }
  const fs::path& Target() const { return target_; }

 private:
  std::unique_ptr<TSmallDisk> disk_;
  fs::path target_;
};

TEST_P(WriterFaults, OnAFullDiskTheOldFileStays) {
  Disk().Fill();
  EXPECT_EQ(FailureText(GetParam(), Target()), Message(Target(), "dysk jest pełny"));
  EXPECT_EQ(otv::ReadWholeFile(Target(), otv::kDocumentFileLimit), kOldBytes);
  // Only the filler and the target remain, so the failed save left no temporary file behind.
  EXPECT_EQ(Names(Disk().Path()), (std::vector<std::string>{"filler", "postać.otv"}));
}

TEST_P(WriterFaults, OnAReadOnlyDiskTheOldFileStays) {
  Disk().MakeReadOnly();
  EXPECT_EQ(FailureText(GetParam(), Target()),
            Message(Target(), "system plików jest tylko do odczytu"));
  EXPECT_EQ(otv::ReadWholeFile(Target(), otv::kDocumentFileLimit), kOldBytes);
  // No filler here: the disk was made read-only without being filled.
  EXPECT_EQ(Names(Disk().Path()), std::vector<std::string>{"postać.otv"});
}

TEST_P(WriterFaults, AFolderInThePlaceOfTheFileStaysAsItWas) {
  const fs::path folder = Disk().Path() / "folder.otv";
  fs::create_directory(folder);
  // A file inside the folder shows that the writer neither replaced nor emptied the folder.
  otv::WriteFileAtomically(folder / "inside.otv", kOldBytes);
  EXPECT_EQ(FailureText(GetParam(), folder),
            Message(folder, "nie jest zwykłym plikiem, lecz folderem"));
  EXPECT_EQ(Names(folder), std::vector<std::string>{"inside.otv"});
  EXPECT_EQ(otv::ReadWholeFile(folder / "inside.otv", otv::kDocumentFileLimit), kOldBytes);
  EXPECT_EQ(Names(Disk().Path()), (std::vector<std::string>{"folder.otv", "postać.otv"}));
}

TEST_P(WriterFaults, ThroughALinkIntoAFullDiskTheLinkedFileStays) {
  // The pid keeps runs in separate processes apart. The link lies outside the small disk, so only
  // the file it points to is on the full disk.
  const fs::path elsewhere =
      fs::temp_directory_path() / ("ostrogar-link-" + std::to_string(::getpid()));
  fs::create_directory(elsewhere);
  // Removes the folder even when the test leaves through an exception.
  struct TRemove {
    fs::path at;
    ~TRemove() {
      std::error_code ignored;
      fs::remove_all(at, ignored);
    }
  } remove{elsewhere};
  const fs::path link = elsewhere / "skrót.otv";
  fs::create_symlink(Target(), link);
  Disk().Fill();

  EXPECT_EQ(FailureText(GetParam(), link), Message(link, "dysk jest pełny"));
  // The link must stay a link to the same target, not be replaced by a regular file.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), Target());
  EXPECT_EQ(otv::ReadWholeFile(Target(), otv::kDocumentFileLimit), kOldBytes);
  EXPECT_EQ(Names(elsewhere), std::vector<std::string>{"skrót.otv"});
  EXPECT_EQ(Names(Disk().Path()), (std::vector<std::string>{"filler", "postać.otv"}));
}

TEST_P(WriterFaults, WithRoomTheSaveSucceeds) {
  EXPECT_EQ(FailureText(GetParam(), Target()), "saved");
  // Every writer saves bytes that differ from kOldBytes, so unequal bytes show that the save took
  // place.
  EXPECT_NE(otv::ReadWholeFile(Target(), otv::kDocumentFileLimit), kOldBytes);
  EXPECT_EQ(Names(Disk().Path()), std::vector<std::string>{"postać.otv"});
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, WriterFaults, ::testing::ValuesIn(Writers()),
                         [](const auto& writer) { return writer.param.name; });

}  // namespace
}  // namespace ostrogar::testing
