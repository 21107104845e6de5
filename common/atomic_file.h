#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// The one way the programs write files. A save writes a temporary file beside the target,
// checks the length of every write, flushes it to disk and renames it over the target: a
// failure leaves the old file byte-identical, removes the temporary file and throws TFileError.
// Symbolic links are followed, so the file the link points to is the one that changes; only a
// regular file is ever replaced or appended to. Each write first clears what writers that are
// gone left in the folder (see leftover_files.h).
namespace otv {

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Appends to the file, creating it when it does not exist. Whatever happens, even when the
// program is killed half-way, the file ends up as it was or with all of `bytes` behind it: a
// failure cuts it back at once (and removes a file the append created), a killed append is cut
// back by the next append to the file or the next sweep of its folder. Waits a while for another
// program's append to the same file, and fails (EWOULDBLOCK) when that does not end.
void AppendToFile(const std::filesystem::path& target, std::string_view bytes);

// The system calls the writers make, so that tests can make them fail (a full disk after so
// many bytes, a failing flush or rename). Each returns what the POSIX call returns and sets
// errno the same way.
class IFileSystem {
 public:
  virtual ~IFileSystem() = default;
  virtual int Open(const char* path, int flags, mode_t mode) = 0;
  virtual ssize_t Write(int fd, const void* data, std::size_t size) = 0;
  virtual int Sync(int fd) = 0;
  virtual int Close(int fd) = 0;
  virtual int Rename(const char* from, const char* to) = 0;
  virtual int Truncate(int fd, off_t length) = 0;
};

// The real system calls.
IFileSystem& SystemFileSystem();

// While it lives, the writers use `fileSystem` instead of the real system calls.
class TScopedFileSystem {
 public:
  explicit TScopedFileSystem(IFileSystem& fileSystem);
  ~TScopedFileSystem();
  TScopedFileSystem(const TScopedFileSystem&) = delete;
  TScopedFileSystem& operator=(const TScopedFileSystem&) = delete;

 private:
  IFileSystem* previous_;
};

}  // namespace otv
