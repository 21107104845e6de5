#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include "common/atomic_file.h"

// What the writers of common share; not for use outside common.
namespace otv::file_calls {

// The system calls the writers make: the real ones, or those a test put in their place.
IFileSystem& Calls();

[[noreturn]] void Fail(int systemError, const std::filesystem::path& path);

// A file descriptor that is closed on every path out of a function.
class TDescriptor {
 public:
  explicit TDescriptor(int fd) : fd_(fd) {}
  ~TDescriptor();
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  int Get() const { return fd_; }
  // Hands the descriptor over to a caller that closes it itself.
  int Release() { return std::exchange(fd_, -1); }
  // Closes now and reports whether the close (which may be the first to see a full disk) worked.
  bool Close();

 private:
  int fd_;
};

// Writes every byte, resuming after short writes; false with errno set when a write fails.
bool WriteAll(int fd, std::string_view bytes);

// The file a write really changes: the end of a chain of symbolic links. A loop of links is
// ELOOP, reported under `target`.
std::filesystem::path ResolvedTarget(const std::filesystem::path& target);

// Throws TFileError::NotRegular, naming `reported`, when `status` is not a regular file's.
void RefuseUnlessRegular(const struct stat& status, const std::filesystem::path& reported);

// The status of the file at `path` itself (a link is not followed); none when there is none.
std::optional<struct stat> StatusOf(const std::filesystem::path& path);

// Whether two statuses are of the same file.
inline bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Makes a rename or removal in the folder durable, as far as the file system allows.
void SyncFolder(const std::filesystem::path& folder);

// Replaces `target`, a resolved path, by `bytes` through a temporary file beside it, without
// looking for anything left behind; failures name `reported`.
void ReplaceFile(const std::filesystem::path& target, std::string_view bytes,
                 const std::filesystem::path& reported);

// Puts back the file an append left unfinished by a program that is gone, as the note the
// append wrote beside it says, and removes the note; leaves both alone while an append to that
// file runs, and anything that is not provably such a note.
void RollBackAbandonedAppend(const std::filesystem::path& note);

}  // namespace otv::file_calls
