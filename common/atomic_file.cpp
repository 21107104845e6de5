#include "common/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/file_calls.h"
#include "common/leftover_files.h"

namespace otv {
namespace {

namespace fs = std::filesystem;
using file_calls::Calls;
using file_calls::Fail;
using file_calls::TDescriptor;

// Holds the lock that tells a new file from one a dead writer left, for as long as this
// program writes it. A sweep of leftovers may have removed the file between its creation and
// the lock (taking it for an old one): then it has no name any more, and false asks for another.
bool HoldAsOwn(int fd) {
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) return true;  // a file system without locks: no sweep can lock it either
  }
  struct stat status {};
  return ::fstat(fd, &status) == 0 && status.st_nlink > 0;
}

// Creates a new hidden file beside the target, held as this program's; its name is returned in
// `path`.
int CreateTemporary(const fs::path& target, fs::path& path) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    path = target.parent_path() / TemporaryFileName(target);
    const int fd = Calls().Open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0 || HoldAsOwn(fd)) return fd;
    Calls().Close(fd);
  }
  errno = EEXIST;
  return -1;
}

// The new file gets the permissions of the one it replaces, else the usual ones for new files.
void TakePermissions(int fd, const fs::path& target) {
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0) {
    ::fchmod(fd, old.st_mode & 07777);
    return;
  }
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
}

}  // namespace

void file_calls::ReplaceFile(const fs::path& target, std::string_view bytes,
                             const fs::path& reported) {
  fs::path temporary;
  TDescriptor file(CreateTemporary(target, temporary));
  if (file.Get() < 0) Fail(errno, reported);
  // The close below would end the lock with the descriptor; this copy keeps it until the file
  // has its final name, so no sweep takes it for a leftover in between.
  const TDescriptor lockKeeper(::fcntl(file.Get(), F_DUPFD_CLOEXEC, 0));
  TakePermissions(file.Get(), target);
  const bool written = WriteAll(file.Get(), bytes) && Calls().Sync(file.Get()) == 0;
  const int writeError = errno;
  if (!written || !file.Close() || Calls().Rename(temporary.c_str(), target.c_str()) != 0) {
    const int failure = written ? errno : writeError;
    ::unlink(temporary.c_str());
    Fail(failure, reported);
  }
  SyncFolder(target.parent_path());
}

// Only a regular file is replaced: a rename over a device or a pipe would put a plain file in
// its place.
void WriteFileAtomically(const fs::path& requested, std::string_view bytes) {
  const fs::path target = file_calls::ResolvedTarget(requested);
  struct stat status {};
  if (::stat(target.c_str(), &status) == 0) file_calls::RefuseUnlessRegular(status, requested);
  RemoveLeftovers(target.parent_path());
  file_calls::ReplaceFile(target, bytes, requested);
}

}  // namespace otv
