#include "generator/storage/recovery_store.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <system_error>
#include <utility>

#include "common/atomic_file.h"
#include "common/leftover_files.h"
#include "common/outside_file.h"
#include "common/path_text.h"
#include "common/user_error.h"
#include "generator/storage/character_file_reader.h"

namespace ostrogar {
namespace fs = std::filesystem;
namespace {

constexpr char kCopyExtension[] = ".otv";
constexpr char kInfoExtension[] = ".info";
constexpr char kLockExtension[] = ".lock";
constexpr char kFoldersExtension[] = ".folders";
// An info file holds a moment and a path: a few kilobytes at most.
constexpr std::uintmax_t kInfoLimit = 4096;
// The folders one program saved into during one run.
constexpr std::uintmax_t kFoldersLimit = 1024 * 1024;

// Unique among the programs that ran on this machine: the moment it started and a random
// number, which two programs started in the same microsecond do not share.
std::string OwnStem() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  std::random_device random;
  return "kopia-" + std::to_string(random()) + "-" +
         std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

// The info file holds the moment on its first line and the original file's path after it (a
// path may hold line ends of its own).
std::string InfoText(const fs::path& originalFile, const std::string& writtenAt) {
  return writtenAt + "\n" + otv::Utf8FromPath(originalFile);
}

// False when an info file is there but is no small regular file: then its copy is not offered.
bool ReadInfo(const fs::path& info, TRecoveryCopy& copy) {
  try {
    const std::string text = otv::ReadWholeFile(info, kInfoLimit);
    const auto end = text.find('\n');
    copy.writtenAt = text.substr(0, end);
    if (end != std::string::npos) copy.originalFile = otv::PathFromUtf8(text.substr(end + 1));
    return true;
  } catch (const otv::TFileError& error) {
    // A copy without its info is still a character: it is offered without a name.
    return error.SystemError() == ENOENT;
  }
}

// Only a regular file (not a link to one) small enough for a character is a copy.
bool IsCopy(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path, error);
  if (error || !fs::is_regular_file(status)) return false;
  const std::uintmax_t size = fs::file_size(path, error);
  return !error && size <= otv::kDocumentFileLimit;
}

// Sweeps the folders a program that is gone noted before its saves, then forgets them.
void SweepNotedFolders(const fs::path& journal) {
  std::string text;
  try {
    text = otv::ReadWholeFile(journal, kFoldersLimit);
  } catch (const otv::TFileError&) {
    return;  // not a file of ours: left alone
  }
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\0', start);
    if (end == std::string::npos) end = text.size();
    const fs::path folder = otv::PathFromUtf8(text.substr(start, end - start));
    if (folder.is_absolute()) otv::RemoveLeftovers(folder);
    start = end + 1;
  }
  std::error_code error;
  fs::remove(journal, error);
}

// The name the question shows; a copy that cannot be read is still offered, and its restore
// says why it fails.
std::string CharacterName(const fs::path& copy) {
  try {
    return ReadCharacterFile(copy).Eimie;
  } catch (const std::exception&) {
    return {};
  }
}

fs::file_time_type ModifiedAt(const fs::path& path) {
  std::error_code error;
  const fs::file_time_type time = fs::last_write_time(path, error);
  return error ? fs::file_time_type::min() : time;
}

}  // namespace

TRecoveryStore::TRecoveryStore(fs::path folder) : folder_(std::move(folder)), stem_(OwnStem()) {}

TRecoveryStore::~TRecoveryStore() {
  {
    std::lock_guard guard(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (!writer_.joinable()) return;
  writer_.join();
  // A program that leaves no copy behind leaves no lock either.
  std::error_code error;
  // Its saves all ended: the folders they went to need no sweep.
  fs::remove(PathOf(stem_, kFoldersExtension), error);
  if (!fs::exists(PathOf(stem_, kCopyExtension), error))
    fs::remove(PathOf(stem_, kLockExtension), error);
}

fs::path TRecoveryStore::PathOf(const std::string& stem, const char* extension) const {
  return folder_ / otv::PathFromUtf8(stem + extension);
}

std::string TRecoveryStore::Prepare() {
  if (folder_.empty()) return {};
  const std::lock_guard guard(prepareMutex_);
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) return otv::FileErrorReason(otv::TFileError(error.value(), folder_));
  if (!lock_) lock_ = otv::TFileLock::TryTake(PathOf(stem_, kLockExtension));
  if (!lock_) return otv::FileErrorReason(otv::TFileError::InFolder(EACCES, folder_));
  return {};
}

TOrphans TRecoveryStore::Orphans() const {
  TOrphans orphans;
  if (folder_.empty()) return orphans;
  otv::RemoveLeftovers(folder_);  // a copy being written when its program was killed
  SweepFoldersOfGonePrograms();
  std::vector<std::pair<fs::file_time_type, TRecoveryCopy>> found;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
    const fs::path& path = entry.path();
    const std::string stem = otv::Utf8FromPath(path.stem());
    if (path.extension() != kCopyExtension || stem == stem_) continue;
    std::shared_ptr<otv::TFileLock> claim = otv::TFileLock::TryTake(PathOf(stem, kLockExtension));
    if (!claim) continue;  // its program still runs, or another one offers it now
    TRecoveryCopy copy{path, {}, {}, {}, std::move(claim)};
    if (!IsCopy(path) || !ReadInfo(PathOf(stem, kInfoExtension), copy)) {
      orphans.skipped.push_back(path);
      continue;
    }
    copy.character = CharacterName(path);
    found.emplace_back(ModifiedAt(path), std::move(copy));
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (auto& [time, copy] : found)
    orphans.copies.push_back(std::move(copy));
  return orphans;
}

// Each journal is swept holding its program's lock, which is let go at once: the copies of the
// same program are claimed after.
void TRecoveryStore::SweepFoldersOfGonePrograms() const {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
    const fs::path& path = entry.path();
    const std::string stem = otv::Utf8FromPath(path.stem());
    if (path.extension() != kFoldersExtension || stem == stem_) continue;
    if (otv::TFileLock::TryTake(PathOf(stem, kLockExtension))) SweepNotedFolders(path);
  }
}

// Written at once, not by the background writer: the note must be on disk before the save
// that it is for begins.
void TRecoveryStore::NoteSaveFolder(const fs::path& folder) {
  if (folder_.empty() || !folder.is_absolute()) return;
  if (std::find(saveFolders_.begin(), saveFolders_.end(), folder) != saveFolders_.end()) return;
  saveFolders_.push_back(folder);
  std::string text;
  for (const fs::path& noted : saveFolders_)
    text += otv::Utf8FromPath(noted) + '\0';  // a name may hold a line end, never a NUL
  try {
    Prepare();
    otv::WriteFileAtomically(PathOf(stem_, kFoldersExtension), text);
  } catch (const std::exception&) {
    // Only the sweep after a kill depends on it; the save goes on.
  }
}

void TRecoveryStore::Discard(const TRecoveryCopy& copy) {
  std::error_code error;
  fs::path path = copy.characterFile;
  fs::remove(path, error);
  fs::remove(path.replace_extension(kInfoExtension), error);
  fs::remove(path.replace_extension(kLockExtension), error);
}

void TRecoveryStore::Keep(TCopyBytes characterBytes, const fs::path& originalFile,
                          std::string writtenAt) {
  if (folder_.empty()) return;
  Post({false, std::move(characterBytes), InfoText(originalFile, writtenAt)});
}

void TRecoveryStore::Remove() {
  if (folder_.empty()) return;
  std::optional<TJob> done;
  std::lock_guard guard(mutex_);
  // Nothing was ever kept: there is nothing to remove, and no writer to start.
  if (!writer_.joinable()) return;
  done = TakeDone();
  pending_ = TJob{true, {}, {}};
  wake_.notify_all();
}

void TRecoveryStore::Flush() {
  std::optional<TJob> done;
  std::unique_lock guard(mutex_);
  idle_.wait(guard, [this] { return !pending_ && !busy_; });
  done = TakeDone();
}

// The writer starts with the first copy, so a program that never has changes starts none.
void TRecoveryStore::Post(TJob job) {
  std::optional<TJob> done;
  std::lock_guard guard(mutex_);
  done = TakeDone();
  pending_ = std::move(job);
  if (!writer_.joinable()) writer_ = std::thread([this] { Work(); });
  wake_.notify_all();
}

// Taken under the lock, which orders the writer's last look at the snapshot before its end here.
std::optional<TRecoveryStore::TJob> TRecoveryStore::TakeDone() {
  return std::exchange(done_, std::nullopt);
}

void TRecoveryStore::Work() {
  std::unique_lock guard(mutex_);
  while (true) {
    wake_.wait(guard, [this] { return pending_ || stopping_; });
    if (!pending_) return;
    TJob job = std::move(*pending_);
    pending_.reset();
    busy_ = true;
    guard.unlock();
    Carry(job);
    guard.lock();
    done_ = std::move(job);
    busy_ = false;
    idle_.notify_all();
  }
}

void TRecoveryStore::Carry(const TJob& job) {
  std::error_code error;
  if (job.remove) {
    fs::remove(PathOf(stem_, kCopyExtension), error);
    fs::remove(PathOf(stem_, kInfoExtension), error);
    return;
  }
  try {
    const std::string bytes = job.characterBytes();
    Prepare();
    otv::WriteFileAtomically(PathOf(stem_, kInfoExtension), job.info);
    otv::WriteFileAtomically(PathOf(stem_, kCopyExtension), bytes);
  } catch (const std::exception&) {
    // The copy is a safety net only: the character is still in the window.
  }
}

}  // namespace ostrogar
