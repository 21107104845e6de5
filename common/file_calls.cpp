#include "common/file_calls.h"

#include <cerrno>

#include "common/user_error.h"

namespace otv::file_calls {

namespace fs = std::filesystem;

void Fail(int systemError, const fs::path& path) {
  throw TFileError(systemError, path);
}

bool WriteAll(TFileHandle file, std::string_view bytes) {
  while (!bytes.empty()) {
    const std::ptrdiff_t written = Files().Write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

void RefuseUnlessRegular(const TFileStatus& status, const fs::path& reported) {
  if (status.kind != TFileKind::Regular) throw TFileError::NotRegular(status.kind, reported);
}

TTarget OpenTarget(const fs::path& requested) {
  TTarget target;
  const int opened = Files().OpenTargetFolder(requested, target.folder, target.name);
  if (opened == kForeignLink) throw TFileError::ForeignLink(target.folder.Path() / target.name);
  if (opened != 0) {
    const int error = errno;
    throw error == EISDIR || error == ELOOP ? TFileError(error, requested)
                                            : TFileError::InFolder(error, requested);
  }
  // The links were followed just now: a link found here was put in place meanwhile. A file
  // that forbids writing is left as it is, by every writer and on every system.
  TFileStatus status;
  if (Files().StatusAt(target.folder, target.name, false, status)) {
    RefuseUnlessRegular(status, requested);
    if (status.readOnly) throw TFileError::ReadOnly(requested);
  }
  return target;
}

}  // namespace otv::file_calls
