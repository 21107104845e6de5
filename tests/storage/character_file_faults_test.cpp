/*
 * Tests that failures while reading or writing a character file come back as file errors with a
 * system code or a reason. The failures come from a stream buffer that stops after a set number of
 * bytes, from a device or folder given as the path, from a simulated full disk and, on Linux, from
 * a small tmpfs filled to the brim. The save tests also check that the old file survives byte for
 * byte and that nothing else is left in its folder.
 */
#include <gtest/gtest.h>
#ifdef __linux__
#include <sys/mount.h>
#endif

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>

#include "common/atomic_file.h"
#include "common/outside_file.h"
#include "common/user_error.h"
#include "generator/storage/character_file_reader.h"
#include "generator/storage/character_file_writer.h"
#include "tests/storage/storage_fixture.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/full_disk.h"

namespace ostrogar {
namespace {

namespace fs = std::filesystem;
using testing::FixtureBytes;
using testing::TStorageSheet;

// Takes `capacity` bytes, then refuses every further byte.
class TFailingBuffer : public std::streambuf {
 public:
  // The one capacity bounds both directions: bytes written through overflow and bytes handed out
  // through underflow.
  explicit TFailingBuffer(std::size_t capacity) : capacity_(capacity) {}

 protected:
  int_type overflow(int_type c) override {
    // An eof result from overflow makes the ostream's put fail, so the writer sees a failed stream
    // after exactly `capacity` bytes.
    if (written_ == capacity_) return traits_type::eof();
    ++written_;
    return traits_type::not_eof(c);
  }
  // Gives out `capacity` bytes of a file, then fails as a broken disk does.
  int_type underflow() override {
    // Also throws once source_ runs out, so a source shorter than the capacity still never reaches
    // a normal end of file.
    if (read_ == source_.size() || read_ == capacity_) throw std::ios_base::failure("read error");
    current_ = source_[read_++];
    // The get area is one byte over current_, so underflow runs again for every byte and read_
    // counts each one given out.
    setg(&current_, &current_, &current_ + 1);
    return traits_type::to_int_type(current_);
  }

 public:
  std::string source_;

 private:
  std::size_t capacity_;
  std::size_t written_ = 0;
  std::size_t read_ = 0;
  char current_ = 0;
};

TEST(CharacterFileFaults, AStreamThatFailsWhileWritingIsAnInputOutputError) {
  TStorageSheet sheet;
  // 100 bytes cannot hold the blank sheet's file of 418 lines, so the write always fails partway.
  TFailingBuffer buffer(100);
  std::ostream out(&buffer);
  try {
    WriteCharacterFile(sheet, out);
    FAIL() << "written";
  } catch (const otv::TFileError& error) {
    EXPECT_EQ(error.SystemError(), EIO);
  }
}

TEST(CharacterFileFaults, AStreamThatFailsWhileReadingIsAnInputOutputError) {
  // The rich fixture is longer than 500 bytes, so reading always breaks off inside the character.
  TFailingBuffer buffer(500);
  buffer.source_ = FixtureBytes("rich_2_0.otv");
  std::istream in(&buffer);
  try {
    ReadCharacterFile(in);
    FAIL() << "read";
  } catch (const otv::TFileError& error) {
    EXPECT_EQ(error.SystemError(), EIO);
  }
}

// A device would give bytes without end, a folder none: neither is read.
TEST(CharacterFileFaults, OnlyARegularFileIsRead) {
#ifdef _WIN32
  const fs::path device = R"(\\.\NUL)";
#else
  const fs::path device = "/dev/zero";
#endif
  for (const auto& [path, kind] : {std::pair{device, "urządzeniem znakowym"},
                                   std::pair{fs::temp_directory_path(), "folderem"}}) {
    SCOPED_TRACE(path);
    try {
      ReadCharacterFile(path);
      ADD_FAILURE() << "read";
    } catch (const otv::TFileError& error) {
      // The reason is a fixed prefix followed by the kind given with each path.
      EXPECT_EQ(otv::FileErrorReason(error), std::string("nie jest zwykłym plikiem, lecz ") + kind);
    }
  }
}

using testing::TFullDisk;

using TTemporaryFolder = otv::testing::TTemporaryFolder;

void ExpectSaveFailsWithDiskFull(const TCharacterSheet& sheet, const fs::path& target) {
  try {
    WriteCharacterFile(sheet, target);
    FAIL() << "saved";
  } catch (const otv::TFileError& error) {
    EXPECT_EQ(otv::FileErrorReason(error), "dysk jest pełny");
  }
}

TEST(CharacterFileFaults, ASaveOnAFullDiskLeavesTheOldFileAndNothingElse) {
  TTemporaryFolder folder;
  const fs::path target = folder / "Żółwik-Człowiek.otv";
  const std::string old = FixtureBytes("blank_2_0.otv");
  // Written before any fault is installed, so the old file is complete.
  otv::WriteFileAtomically(target, old);
  TStorageSheet sheet;
  testing::LoadBytes(sheet, FixtureBytes("rich_2_0.otv"));
  {
    // The disk and the fault hooks end with this block, so the checks below read through the real
    // file system.
    TFullDisk disk(1000);
    otv::TScopedFileSystem faults(disk);
    ExpectSaveFailsWithDiskFull(sheet, target);
  }
  EXPECT_EQ(otv::ReadWholeFile(target, otv::kDocumentFileLimit), old);
  // Only the target is listed, so no temporary file from the failed save is left behind.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"Żółwik-Człowiek.otv"});
}

#ifdef __linux__
// A real small file system that fills up. It needs the right to mount (root in a container).
TEST(CharacterFileFaults, ASaveOnARealFullFileSystemLeavesTheOldFile) {
  TTemporaryFolder folder;
  // Mounting needs privilege; without it the test is skipped rather than failed.
  if (::mount("ostrogar-test", folder.Path().c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "cannot mount a tmpfs here";
  }
  // Declared after the folder, so it is destroyed first: the tmpfs is lazily detached on every
  // exit path before the folder is removed.
  struct TUnmount {
    const fs::path& at;
    ~TUnmount() { ::umount2(at.c_str(), MNT_DETACH); }
  } unmount{folder.Path()};
  const fs::path target = folder.Path() / "postac.otv";
  const std::string old = FixtureBytes("blank_2_0.otv");
  otv::WriteFileAtomically(target, old);
  {
    std::ofstream filler(folder.Path() / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    // Writes 4096-byte blocks until a write or flush fails, that is, until the 64k tmpfs is full.
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) &&
           filler.flush()) {
    }
  }
  TStorageSheet sheet;
  // 5000 lines of notes make the new file too big for whatever space the filler left.
  sheet.SetLines(TLinesField::MInfo,
                 otv::TPackedLines(std::vector<std::string>(5000, "Długa notatka")));
  ExpectSaveFailsWithDiskFull(sheet, target);
  EXPECT_EQ(otv::ReadWholeFile(target, otv::kDocumentFileLimit), old);
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"filler", "postac.otv"}));
}
#endif

}  // namespace
}  // namespace ostrogar
