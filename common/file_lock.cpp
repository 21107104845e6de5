/*
 * Takes a lock on a file opened through Files(); the returned object owns the open file, which
 * holds the lock for as long as it is kept.
 */
#include "common/file_lock.h"

namespace otv {

std::unique_ptr<TFileLock> TFileLock::Taken(const std::filesystem::path& path, bool wait) {
  TOpenFile file(Files().Open(TFolder(), path, TOpenFor::Locking));
  // A failed open and a failed lock both give no lock, so the caller cannot tell which happened.
  if (!file.IsOpen() || Files().Lock(file.Get(), wait) != 0) return nullptr;
  return std::unique_ptr<TFileLock>(new TFileLock(std::move(file)));
}

std::unique_ptr<TFileLock> TFileLock::TryTake(const std::filesystem::path& path) {
  return Taken(path, false);
}

std::unique_ptr<TFileLock> TFileLock::Take(const std::filesystem::path& path) {
  return Taken(path, true);
}

}  // namespace otv
