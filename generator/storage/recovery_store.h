#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/file_lock.h"

// Copies of characters with unsaved changes, kept in a folder of the user's where they survive a
// crash or a killed program. Each running program has copies of its own, named after it and
// guarded by a lock it holds while it runs: a copy whose lock nobody holds was left by a program
// that is gone, and only such a copy is offered back. Two programs never see each other's copies
// while both run, and a copy being offered is held by the program that offers it.
namespace ostrogar {

// A copy left by a program that no longer runs.
struct TRecoveryCopy {
  std::filesystem::path characterFile;  // the copy: a character file
  std::filesystem::path originalFile;   // the file the character belonged to; empty: none
  std::string writtenAt;                // when it was written, as the desktop shows a moment
  std::string character;                // the character's name; empty when it cannot be read
  std::shared_ptr<otv::TFileLock> claim;     // held while the copy is offered
};

// What the folder holds of programs that are gone.
struct TOrphans {
  std::vector<TRecoveryCopy> copies;  // newest first, each claimed for this program
  // Files named like copies that are none (a link, a folder, a pipe, a file too large for a
  // character or with an info file that is not a small file): never offered, never opened.
  std::vector<std::filesystem::path> skipped;
};

// Builds the bytes of a copy, on the writer's thread, from a snapshot of the character it holds;
// throws when the character cannot be written.
using TCopyBytes = std::function<std::string()>;

class TRecoveryStore {
 public:
  // An empty folder keeps no copies and offers none.
  explicit TRecoveryStore(std::filesystem::path folder);
  ~TRecoveryStore();
  TRecoveryStore(const TRecoveryStore&) = delete;
  TRecoveryStore& operator=(const TRecoveryStore&) = delete;

  // Makes the folder and takes this program's lock in it. The reason, in Polish, when copies
  // cannot be kept there; empty when they can.
  std::string Prepare();
  // The copies of programs that are gone. Also sweeps the folders those programs were saving
  // into, so that no temporary file of a killed save outlives the next start.
  TOrphans Orphans() const;
  // Notes, before a save into `folder` begins, that the folder is to be swept should this
  // program be killed during the save. Each folder is noted once a run.
  void NoteSaveFolder(const std::filesystem::path& folder);
  // Removes a copy that was offered.
  static void Discard(const TRecoveryCopy& copy);

  // Builds and writes this program's copy in the background, through the atomic writer; a newer
  // copy replaces one not yet written. A copy that cannot be built or written is given up
  // without a word: the character in the window is still there.
  void Keep(TCopyBytes characterBytes, const std::filesystem::path& originalFile,
            std::string writtenAt);
  // Removes this program's copy, once what is pending is done or dropped.
  void Remove();
  // Waits until the background writer has nothing left to do.
  void Flush();

 private:
  struct TJob {
    bool remove = false;
    TCopyBytes characterBytes;
    std::string info;
  };

  std::filesystem::path PathOf(const std::string& stem, const char* extension) const;
  void SweepFoldersOfGonePrograms() const;
  void Post(TJob job);
  std::optional<TJob> TakeDone();  // with mutex_ held
  void Work();
  void Carry(const TJob& job);  // on the writer's thread

  std::filesystem::path folder_;
  std::string stem_;  // this program's copies: <stem>.otv, <stem>.info, guarded by <stem>.lock
  std::mutex prepareMutex_;  // Prepare runs on the interface thread and on the writer's
  std::unique_ptr<otv::TFileLock> lock_;
  std::vector<std::filesystem::path> saveFolders_;  // noted in <stem>.folders
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::optional<TJob> pending_;
  // The job last done. It goes on the caller's thread: the snapshot it holds shares its texts
  // with the character, which changes them in place once it alone holds them.
  std::optional<TJob> done_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread writer_;
};

}  // namespace ostrogar
