#include <fuzzer/FuzzedDataProvider.h>
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/atomic_file.h"
#include "common/outside_file.h"
#include "common/user_error.h"
#include "fuzz/fresh_sheet.h"
#include "fuzz/fuzz_check.h"
#include "generator/storage/character_file_apply.h"
#include "generator/storage/recovery_store.h"

namespace {

using namespace ostrogar;
namespace fs = std::filesystem;

// A folder of this process for the copies, in memory where the system has such a folder (every
// input writes and removes a few files), removed when the fuzzer ends.
class TScratchFolder {
 public:
  TScratchFolder() {
    const fs::path sharedMemory = "/dev/shm";
    std::error_code error;
    const fs::path parent =
        fs::is_directory(sharedMemory, error) ? sharedMemory : fs::temp_directory_path();
    std::string pattern = (parent / "fuzz-recovery-XXXXXX").string();
    FUZZ_CHECK(mkdtemp(pattern.data()) != nullptr);
    path_ = pattern;
  }
  ~TScratchFolder() {
    std::error_code error;
    fs::remove_all(path_, error);
  }
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;

  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

const fs::path& Folder() {
  static const TScratchFolder folder;
  return folder.Path();
}

// The program that looks for copies at its start; made once, so that it is never taken for the
// program that wrote them.
const TRecoveryStore& Finder() {
  static const TRecoveryStore finder(Folder());
  return finder;
}

bool FolderIsEmpty() {
  return fs::directory_iterator(Folder()) == fs::directory_iterator();
}

// What the start does with the copy offered: it is read into the window's sheet, or refused
// with a message, and then removed with its info and lock.
void OfferAndDiscard(const TRecoveryCopy& copy) {
  try {
    TFreshSheet sheet;
    LoadCharacterFile(sheet, copy.characterFile);
  } catch (const otv::TUserError&) {
  }
  TRecoveryStore::Discard(copy);
}

// A copy and its info file as a crash, another program or a damaged disk may have left them.
void ReadLeftFiles(FuzzedDataProvider& input) {
  const bool withInfo = input.ConsumeBool();
  const std::string info = input.ConsumeRandomLengthString();
  const std::string copyBytes = input.ConsumeRemainingBytesAsString();
  const fs::path copyPath = Folder() / "kopia-1-1.otv";
  otv::WriteFileAtomically(copyPath, copyBytes);
  if (withInfo) otv::WriteFileAtomically(Folder() / "kopia-1-1.info", info);

  const std::vector<TRecoveryCopy> copies = Finder().Orphans();
  FUZZ_CHECK(copies.size() == 1);
  FUZZ_CHECK(copies[0].characterFile == copyPath);
  if (!withInfo) FUZZ_CHECK(copies[0].writtenAt.empty() && copies[0].originalFile.empty());
  OfferAndDiscard(copies[0]);
}

// A copy kept by a program that then ended is offered back as it was kept: the character's
// bytes, the moment and the original file, whatever bytes its path holds.
void KeepAndFindAgain(FuzzedDataProvider& input) {
  const std::string writtenAt = input.ConsumeRandomLengthString(64);
  const fs::path originalFile = input.ConsumeRandomLengthString();
  const std::string copyBytes = input.ConsumeRemainingBytesAsString();
  if (writtenAt.find('\n') != std::string::npos) return;  // the clock never gives one
  {
    TRecoveryStore keeper(Folder());
    keeper.Keep(copyBytes, originalFile, writtenAt);
  }
  const std::vector<TRecoveryCopy> copies = Finder().Orphans();
  FUZZ_CHECK(copies.size() == 1);
  FUZZ_CHECK(copies[0].writtenAt == writtenAt);
  FUZZ_CHECK(copies[0].originalFile == originalFile);
  FUZZ_CHECK(otv::ReadWholeFile(copies[0].characterFile, otv::kDocumentFileLimit) == copyBytes);
  OfferAndDiscard(copies[0]);
}

}  // namespace

// Whatever files are left in the folder, the start offers each copy once, reads it or refuses
// it, and discarding it leaves the folder empty.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  if (input.ConsumeBool()) {
    ReadLeftFiles(input);
  } else {
    KeepAndFindAgain(input);
  }
  FUZZ_CHECK(FolderIsEmpty());
  return 0;
}
