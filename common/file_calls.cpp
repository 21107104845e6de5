#include "common/file_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "common/user_error.h"

namespace otv {
namespace {

namespace fs = std::filesystem;

class TSystemFileSystem final : public IFileSystem {
 public:
  int Open(const char* path, int flags, mode_t mode) override {
    return ::open(path, flags | O_CLOEXEC, mode);
  }
  ssize_t Write(int fd, const void* data, std::size_t size) override {
    return ::write(fd, data, size);
  }
  int Sync(int fd) override { return ::fsync(fd); }
  int Close(int fd) override { return ::close(fd); }
  int Rename(const char* from, const char* to) override { return ::rename(from, to); }
  int Truncate(int fd, off_t length) override { return ::ftruncate(fd, length); }
};

IFileSystem* current = nullptr;

// As many links as the system itself follows before it calls the chain a loop.
constexpr int kMostLinks = 40;

}  // namespace

IFileSystem& SystemFileSystem() {
  static TSystemFileSystem calls;
  return calls;
}

TScopedFileSystem::TScopedFileSystem(IFileSystem& fileSystem) : previous_(current) {
  current = &fileSystem;
}

TScopedFileSystem::~TScopedFileSystem() {
  current = previous_;
}

namespace file_calls {

IFileSystem& Calls() {
  return current ? *current : SystemFileSystem();
}

void Fail(int systemError, const fs::path& path) {
  throw TFileError(systemError, path);
}

TDescriptor::~TDescriptor() {
  if (fd_ >= 0) Calls().Close(fd_);
}

bool TDescriptor::Close() {
  return Calls().Close(std::exchange(fd_, -1)) == 0;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = Calls().Write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

fs::path ResolvedTarget(const fs::path& target) {
  std::error_code error;
  fs::path resolved = fs::absolute(target, error);
  if (error) Fail(error.value(), target);
  for (int hops = 0; fs::is_symlink(fs::symlink_status(resolved, error)); ++hops) {
    if (hops == kMostLinks) Fail(ELOOP, target);
    const fs::path link = fs::read_symlink(resolved, error);
    if (error) Fail(error.value(), target);
    resolved = link.is_absolute() ? link : resolved.parent_path() / link;
  }
  return resolved.lexically_normal();
}

void RefuseUnlessRegular(const struct stat& status, const fs::path& reported) {
  if (!S_ISREG(status.st_mode)) throw TFileError::NotRegular(FileKindOf(status.st_mode), reported);
}

std::optional<struct stat> StatusOf(const fs::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
  return status;
}

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // the change is durable as far as the file system allows; nothing to report
  ::close(fd);
}

}  // namespace file_calls
}  // namespace otv
