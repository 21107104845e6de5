#include "common/atomic_file.h"

#include <cerrno>

#include "common/file_calls.h"
#include "common/leftover_files.h"

namespace otv {
namespace {

namespace fs = std::filesystem;
using file_calls::Fail;

// Holds the lock that tells a new file from one a dead writer left, for as long as this
// program writes it. A sweep of leftovers may have removed the file between its creation and
// the lock (taking it for an old one): then it has no name any more, and false asks for another.
bool HoldAsOwn(TFileHandle file) {
  // A file system without locks: no sweep can lock it either.
  if (Files().Lock(file, true) != 0) return true;
  TFileStatus status;
  return Files().Status(file, status) && status.links > 0;
}

// Creates a new hidden file beside the target, held as this program's; its name is returned in
// `name`.
TOpenFile CreateTemporary(const TFolder& folder, const fs::path& target, fs::path& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = TemporaryFileName(folder, target);
    TOpenFile file(Files().Open(folder, name, TOpenFor::CreatingNew));
    if (!file.IsOpen() && errno == EEXIST) continue;
    if (!file.IsOpen() || HoldAsOwn(file.Get())) return file;
  }
  errno = EEXIST;
  return TOpenFile();
}

}  // namespace

void file_calls::ReplaceFile(const TFolder& folder, const fs::path& name, std::string_view bytes,
                             const fs::path& reported) {
  TFileStatus old;
  const bool replacing = Files().StatusAt(folder, name, true, old);
  fs::path temporary;
  TOpenFile file = CreateTemporary(folder, name, temporary);
  if (!file.IsOpen()) throw TFileError::InFolder(errno, reported);
  // The close below would end the lock with the handle; this copy keeps it until the file has
  // its final name, so no sweep takes it for a leftover in between.
  const TOpenFile lockKeeper(Files().Duplicate(file.Get()));
  Files().GivePermissions(file.Get(), replacing ? &old : nullptr);
  const bool written = WriteAll(file.Get(), bytes) && Files().Sync(file.Get()) == 0;
  const int writeError = errno;
  if (!written || !file.Close() || Files().Rename(folder, temporary, name) != 0) {
    const int failure = written ? errno : writeError;
    Files().Remove(folder, temporary);
    Fail(failure, reported);
  }
  Files().SyncFolder(folder);
}

// Only a regular file is replaced: a rename over a device or a pipe would put a plain file in
// its place.
void WriteFileAtomically(const fs::path& requested, std::string_view bytes) {
  const file_calls::TTarget target = file_calls::OpenTarget(requested);
  RemoveLeftovers(target.folder);
  file_calls::ReplaceFile(target.folder, target.name, bytes, requested);
}

}  // namespace otv
