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

void ReadInfo(const fs::path& info, TRecoveryCopy& copy) {
  try {
    const std::string text = otv::ReadWholeFile(info, otv::kSmallFileLimit);
    const auto end = text.find('\n');
    copy.writtenAt = text.substr(0, end);
    if (end != std::string::npos) copy.originalFile = otv::PathFromUtf8(text.substr(end + 1));
  } catch (const otv::TFileError&) {
    // A copy without its info is still a character: it is offered without a name.
  }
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
  if (!fs::exists(PathOf(stem_, kCopyExtension), error))
    fs::remove(PathOf(stem_, kLockExtension), error);
}

fs::path TRecoveryStore::PathOf(const std::string& stem, const char* extension) const {
  return folder_ / otv::PathFromUtf8(stem + extension);
}

std::vector<TRecoveryCopy> TRecoveryStore::Orphans() const {
  std::vector<std::pair<fs::file_time_type, TRecoveryCopy>> found;
  std::error_code error;
  if (folder_.empty()) return {};
  otv::RemoveLeftovers(folder_);  // a copy being written when its program was killed
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
    const fs::path& path = entry.path();
    const std::string stem = otv::Utf8FromPath(path.stem());
    if (path.extension() != kCopyExtension || stem == stem_) continue;
    std::shared_ptr<otv::TFileLock> claim = otv::TFileLock::TryTake(PathOf(stem, kLockExtension));
    if (!claim) continue;  // its program still runs, or another one offers it now
    TRecoveryCopy copy{path, {}, {}, {}, std::move(claim)};
    ReadInfo(PathOf(stem, kInfoExtension), copy);
    copy.character = CharacterName(path);
    found.emplace_back(ModifiedAt(path), std::move(copy));
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<TRecoveryCopy> copies;
  for (auto& [time, copy] : found)
    copies.push_back(std::move(copy));
  return copies;
}

void TRecoveryStore::Discard(const TRecoveryCopy& copy) {
  std::error_code error;
  fs::path path = copy.characterFile;
  fs::remove(path, error);
  fs::remove(path.replace_extension(kInfoExtension), error);
  fs::remove(path.replace_extension(kLockExtension), error);
}

void TRecoveryStore::Keep(std::string characterBytes, const fs::path& originalFile,
                          std::string writtenAt) {
  if (folder_.empty()) return;
  Post({false, std::move(characterBytes), InfoText(originalFile, writtenAt)});
}

void TRecoveryStore::Remove() {
  if (folder_.empty()) return;
  std::lock_guard guard(mutex_);
  // Nothing was ever kept: there is nothing to remove, and no writer to start.
  if (!writer_.joinable()) return;
  pending_ = TJob{true, {}, {}};
  wake_.notify_all();
}

void TRecoveryStore::Flush() {
  std::unique_lock guard(mutex_);
  idle_.wait(guard, [this] { return !pending_ && !busy_; });
}

// The writer starts with the first copy, so a program that never has changes starts none.
void TRecoveryStore::Post(TJob job) {
  std::lock_guard guard(mutex_);
  pending_ = std::move(job);
  if (!writer_.joinable()) writer_ = std::thread([this] { Work(); });
  wake_.notify_all();
}

void TRecoveryStore::Work() {
  std::unique_lock guard(mutex_);
  while (true) {
    wake_.wait(guard, [this] { return pending_ || stopping_; });
    if (!pending_) return;
    const TJob job = std::move(*pending_);
    pending_.reset();
    busy_ = true;
    guard.unlock();
    Carry(job);
    guard.lock();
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
    fs::create_directories(folder_, error);
    if (!lock_) lock_ = otv::TFileLock::TryTake(PathOf(stem_, kLockExtension));
    otv::WriteFileAtomically(PathOf(stem_, kInfoExtension), job.info);
    otv::WriteFileAtomically(PathOf(stem_, kCopyExtension), job.characterBytes);
  } catch (const std::exception&) {
    // The copy is a safety net only: the character is still in the window.
  }
}

}  // namespace ostrogar
