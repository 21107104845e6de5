/*
 * Tests WriteFileAtomically and AppendToFile against real files in a temporary folder. They check
 * the resulting bytes, and they check that no stray file is left beside the target.
 * TFaultyFileSystem derives from TFileSystem and forwards to the real calls, but it can end writes
 * with ENOSPC once a byte budget is used up and can fail Sync or Rename with a chosen error
 * number. Tests that inject faults call the functions inside a TScopedFileSystem that holds it.
 * FailureOf turns a thrown TFileError into its error number and path, so each case compares
 * failures without its own try block.
 */
#include "common/atomic_file.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cerrno>
#include <functional>

#include "common/path_text.h"
#include "common/user_error.h"
#include "tests/common/links.h"
#include "tests/support/temporary_folder.h"

namespace otv {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// The real system calls, with the faults a test asks for.
class TFaultyFileSystem : public TFileSystem {
 public:
  // After this many bytes in all, a write takes what still fits and the next one fails ENOSPC.
  std::size_t roomLeft = SIZE_MAX;
  // When nonzero, every Sync returns -1 with errno set to this value and never reaches the real
  // call; 0 lets calls through.
  int syncError = 0;
  // Same rule as syncError, applied to Rename.
  int renameError = 0;

  std::vector<fs::path> opened;  // every file opened, in order

  // Records the full path before delegating, so a test can later inspect the temporary names the
  // code under test chose; opening itself is never faulted.
  TFileHandle Open(const TFolder& folder, const fs::path& name, TOpenFor purpose) override {
    opened.push_back(folder / name);
    return TFileSystem::Open(folder, name, purpose);
  }
  std::ptrdiff_t Write(TFileHandle file, const void* data, std::size_t size) override {
    // Once the budget is spent, the write fails without touching the file, as it would on a full
    // disk.
    if (roomLeft == 0) {
      errno = ENOSPC;
      return -1;
    }
    // Example: with roomLeft 4096 and a 100000-byte write, 4096 bytes go through as a short write
    // and roomLeft drops to 0, so the next write fails with ENOSPC.
    const std::size_t taken = std::min(size, roomLeft);
    roomLeft -= taken;
    return TFileSystem::Write(file, data, taken);
  }
  int Sync(TFileHandle file) override { return Fault(syncError) ? -1 : TFileSystem::Sync(file); }
  int Rename(const TFolder& folder, const fs::path& from, const fs::path& to) override {
    return Fault(renameError) ? -1 : TFileSystem::Rename(folder, from, to);
  }

 private:
  // errno is set only on a fault, so the -1 return carries the requested error the way a real
  // system call would.
  static bool Fault(int error) {
    if (error == 0) return false;
    errno = error;
    return true;
  }
};

// The error number of the TFileError `action` throws (0 when it throws none), and its path.
struct TFailure {
  int systemError = 0;
  fs::path path;
};
// Exceptions of any other type propagate to the test; when nothing is thrown, the result is
// systemError 0 and an empty path.
TFailure FailureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const TFileError& error) {
    return {error.SystemError(), error.Path()};
  }
  return {};
}

// Covers a CRLF text, a three-byte text with an embedded NUL, an empty text and a non-ASCII name;
// the final listing proves that three replacements left no temporary file.
TEST(WriteFileAtomically, CreatesAndReplacesAFileLeavingNothingElseBehind) {
  TTemporaryFolder folder;
  const fs::path target = folder / "postać.otv";
  WriteFileAtomically(target, "first\r\n");
  EXPECT_EQ(ReadBytes(target), "first\r\n");
  WriteFileAtomically(target, std::string("a\0b", 3));
  EXPECT_EQ(ReadBytes(target), std::string("a\0b", 3));
  WriteFileAtomically(target, "");
  EXPECT_EQ(ReadBytes(target), "");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"postać.otv"});
}

#ifndef _WIN32
// On Windows a file's rights come from its folder's access list, which the new file gets too.
TEST(WriteFileAtomically, AReplacedFileKeepsItsPermissions) {
  TTemporaryFolder folder;
  const fs::path target = folder / "a.otv";
  WriteBytes(target, "old");
  // A mode of 0640 is set so that the last check shows the mode was carried over to the
  // replacement.
  const auto kept = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(target, kept);
  WriteFileAtomically(target, "new");
  EXPECT_EQ(ReadBytes(target), "new");
  EXPECT_EQ(fs::status(target).permissions(), kept);
}
#endif

TEST(WriteFileAtomically, AFailureLeavesTheOldFileAsItWasAndSaysWhy) {
  const std::string old = "old content\r\n";
  const std::string replacement(100000, 'x');
  // roomLeft 4096 fails part-way through the 100000 bytes, 0 fails the very first write, and
  // SIZE_MAX never limits writes, so only the sync or rename fault fires; the reported error must
  // be exactly the injected one.
  const struct {
    const char* name;
    std::size_t roomLeft;
    int syncError;
    int renameError;
    int expected;
  } cases[] = {
      {"disk full after a short write", 4096, 0, 0, ENOSPC},
      {"disk full from the start", 0, 0, 0, ENOSPC},
      {"failing flush to disk", SIZE_MAX, EIO, 0, EIO},
      {"failing rename", SIZE_MAX, 0, EACCES, EACCES},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh folder, so a leftover from one case cannot be mistaken for a result
    // of another.
    TTemporaryFolder folder;
    const fs::path target = folder / "a.otv";
    WriteBytes(target, old);
    TFaultyFileSystem faults;
    faults.roomLeft = c.roomLeft;
    faults.syncError = c.syncError;
    faults.renameError = c.renameError;
    TFailure failure;
    {
      // The scope closes before the checks, so only WriteFileAtomically runs under the faults.
      TScopedFileSystem scope(faults);
      failure = FailureOf([&] { WriteFileAtomically(target, replacement); });
    }
    EXPECT_EQ(failure.systemError, c.expected);
    EXPECT_EQ(failure.path, target);
    EXPECT_EQ(ReadBytes(target), old);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"a.otv"});  // no temporary file left
  }
}

TEST(WriteFileAtomically, AFailedFirstSaveCreatesNoFile) {
  TTemporaryFolder folder;
  TFaultyFileSystem faults;
  // Three bytes cannot hold the eleven-byte text, so the first save fails part-way, and a target
  // that never existed must not appear.
  faults.roomLeft = 3;
  TScopedFileSystem scope(faults);
  EXPECT_EQ(FailureOf([&] { WriteFileAtomically(folder / "new.otv", "more than 3"); }).systemError,
            ENOSPC);
  EXPECT_TRUE(folder.Names().empty());
}

TEST(WriteFileAtomically, RefusesAnythingButARegularFileAndAMissingFolder) {
  TTemporaryFolder folder;
  fs::create_directory(folder / "sub");
  // The folder is refused and must stay a folder with nothing inside it, meaning no temporary file
  // was made in it.
  EXPECT_EQ(FailureOf([&] { WriteFileAtomically(folder / "sub", "x"); }).systemError, EISDIR);
  EXPECT_TRUE(fs::is_directory(folder / "sub"));
  EXPECT_TRUE(fs::is_empty(folder / "sub"));
  // A missing parent folder gives ENOENT, and the folder is not created.
  EXPECT_EQ(FailureOf([&] { WriteFileAtomically(folder / "none" / "a.otv", "x"); }).systemError,
            ENOENT);
  EXPECT_EQ(FailureOf([&] { AppendToFile(folder / "sub", "x"); }).systemError, EISDIR);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"sub"});
}

#ifndef _WIN32
// A rename over a pipe or a device would put a plain file in its place.
TEST(WriteFileAtomically, RefusesAPipeAndADevice) {
  TTemporaryFolder folder;
  // A named pipe and a symbolic link to /dev/null, a character device, are the two non-regular
  // targets.
  ASSERT_EQ(::mkfifo((folder / "rura").c_str(), 0600), 0);
  fs::create_symlink("/dev/null", folder / "nic");
  for (const char* name : {"rura", "nic"}) {
    // Both functions are tried on each target and must throw rather than write.
    for (const auto& write : {WriteFileAtomically, AppendToFile}) {
      try {
        write(folder / name, "x");
        ADD_FAILURE() << name << " was written";
      } catch (const TFileError& error) {
        // Kind reports what was actually found at the path, which must not be a regular file.
        EXPECT_NE(error.Kind(), TFileKind::Regular) << name;
        EXPECT_EQ(error.Path(), folder / name);
      }
    }
  }
  // The pipe is still a pipe and the link is still a link, so neither was renamed over.
  EXPECT_TRUE(fs::is_fifo(folder / "rura"));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "nic")));
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"nic", "rura"}));
}
#endif

// A file that forbids writing is not replaced, whatever its folder allows, and says so; the
// owner (root too) is not let through.
TEST(WriteFileAtomically, AReadOnlyFileIsLeftAsItIs) {
  TTemporaryFolder folder;
  const fs::path target = folder / "tylko do odczytu.otv";
  WriteBytes(target, "stara\r\n");
  // Every write bit is removed, so writing is refused by the file's own mode and not by its
  // folder.
  fs::permissions(target, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  for (const auto& write : {WriteFileAtomically, AppendToFile}) {
    try {
      write(target, "nowa\r\n");
      ADD_FAILURE() << "written";
    } catch (const TFileError& error) {
      EXPECT_TRUE(error.IsReadOnlyFile());
      // The reason text must name the read-only file itself, not a generic access error.
      EXPECT_EQ(FileErrorReason(error), "plik jest tylko do odczytu");
    }
  }
  EXPECT_EQ(ReadBytes(target), "stara\r\n");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"tylko do odczytu.otv"});
  fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
}

TEST(WriteFileAtomically, ALoopOfLinksIsReportedAsSuch) {
  TTemporaryFolder folder;
  OSTROGAR_LINK_OR_SKIP("b.otv", folder / "a.otv");
  OSTROGAR_LINK_OR_SKIP("a.otv", folder / "b.otv");
  // Two links that point at each other make both functions fail with ELOOP, and a.otv stays a
  // link.
  EXPECT_EQ(FailureOf([&] { WriteFileAtomically(folder / "a.otv", "x"); }).systemError, ELOOP);
  EXPECT_EQ(FailureOf([&] { AppendToFile(folder / "a.otv", "x"); }).systemError, ELOOP);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "a.otv")));
}

// A name of 255 bytes is as long as a folder allows: the temporary name beside it must be cut,
// and never inside a two-byte letter.
TEST(WriteFileAtomically, ATargetNameOfTheLongestLengthIsSavedAndAppendedTo) {
  TTemporaryFolder folder;
  // "a" plus 125 two-byte "ż" gives 251 bytes, and ".otv" brings the name to 255.
  std::string name = "a";
  while (name.size() < 251)
    name += "ż";
  name += ".otv";
  ASSERT_EQ(name.size(), 255u);
  TFaultyFileSystem calls;
  {
    TScopedFileSystem scope(calls);
    WriteFileAtomically(folder / name, "first");
    WriteFileAtomically(folder / name, "second\r\n");
    AppendToFile(folder / name, "third\r\n");
  }
  EXPECT_EQ(ReadBytes(folder / name), "second\r\nthird\r\n");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{name});
  // Every opened path other than the target must be a hidden name ending in ".ostrogar-tmp" that
  // fits in 255 bytes and decodes without U+FFFD, which shows the cut fell between letters.
  for (const fs::path& opened : calls.opened) {
    const std::string beside = Utf8FromPath(opened.filename());
    if (beside == name) continue;
    EXPECT_LE(beside.size(), 255u);
    EXPECT_TRUE(beside.starts_with(".") && beside.ends_with(".ostrogar-tmp")) << beside;
    EXPECT_EQ(PathForMessage(beside).find("\uFFFD"), std::string::npos) << beside;
  }
  EXPECT_GE(calls.opened.size(), 3u);  // two saves and the note of the append
}

// Writing through a relative link changes the file in real/ and leaves the link with its same
// target text; nothing is left beside the link.
TEST(WriteFileAtomically, ThroughASymbolicLinkTheLinkedFileChangesAndTheLinkStays) {
  TTemporaryFolder folder;
  fs::create_directory(folder / "real");
  const fs::path real = folder / "real" / "a.otv";
  const fs::path link = folder / "link.otv";
  WriteBytes(real, "old");
  OSTROGAR_LINK_OR_SKIP(fs::path("real") / "a.otv", link);
  WriteFileAtomically(link, "new");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
  EXPECT_EQ(fs::read_symlink(link), fs::path("real") / "a.otv");
  EXPECT_EQ(ReadBytes(real), "new");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"link.otv", "real"}));
}

TEST(AppendToFile, AppendsToAnExistingFileOrCreatesIt) {
  TTemporaryFolder folder;
  const fs::path target = folder / "postacie.txt";
  AppendToFile(target, "one\r\n");
  AppendToFile(target, "two\r\n");
  EXPECT_EQ(ReadBytes(target), "one\r\ntwo\r\n");
}

// The 1000 bytes exceed what remains of the budget, so the append fails part-way; the file must
// return to its six bytes and the note must be gone.
TEST(AppendToFile, AFailureHalfWayCutsTheFileBackToItsOldLength) {
  TTemporaryFolder folder;
  const fs::path target = folder / "postacie.txt";
  WriteBytes(target, "kept\r\n");
  TFaultyFileSystem faults;
  faults.roomLeft = 500;  // the note beside the file, and a part of the text
  TScopedFileSystem scope(faults);
  const TFailure failure = FailureOf([&] { AppendToFile(target, std::string(1000, 'y')); });
  EXPECT_EQ(failure.systemError, ENOSPC);
  EXPECT_EQ(failure.path, target);
  EXPECT_EQ(ReadBytes(target), "kept\r\n");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"postacie.txt"});
}

// Sync fails after the text was written, so the file that this append created must be removed
// again, leaving the folder empty.
TEST(AppendToFile, AFailedAppendToANewFileRemovesIt) {
  TTemporaryFolder folder;
  TFaultyFileSystem faults;
  faults.syncError = EIO;
  TScopedFileSystem scope(faults);
  EXPECT_EQ(FailureOf([&] { AppendToFile(folder / "new.txt", "text"); }).systemError, EIO);
  EXPECT_TRUE(folder.Names().empty());
}

}  // namespace
}  // namespace otv
