#include "common/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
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

IFileSystem& Calls() {
  return current ? *current : SystemFileSystem();
}

[[noreturn]] void Fail(int systemError, const fs::path& path) {
  throw TFileError(systemError, path);
}

// A file descriptor that is closed on every path out of a function.
class TDescriptor {
 public:
  explicit TDescriptor(int fd) : fd_(fd) {}
  ~TDescriptor() {
    if (fd_ >= 0) Calls().Close(fd_);
  }
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  int Get() const { return fd_; }
  // Closes now and reports whether the close (which may be the first to see a full disk) worked.
  bool Close() { return Calls().Close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

// Writes every byte, resuming after short writes; false with errno set when a write fails.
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

// The file a save really changes: the end of a chain of symbolic links.
fs::path ResolvedTarget(const fs::path& target) {
  std::error_code error;
  fs::path resolved = fs::absolute(target, error);
  if (error) Fail(error.value(), target);
  for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(resolved, error)); ++hops) {
    const fs::path link = fs::read_symlink(resolved, error);
    if (error) Fail(error.value(), target);
    resolved = link.is_absolute() ? link : resolved.parent_path() / link;
  }
  return resolved.lexically_normal();
}

std::string RandomSuffix() {
  static std::mt19937 generator{std::random_device{}()};
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string suffix(8, 'x');
  std::uniform_int_distribution<std::size_t> pick(0, sizeof(kLetters) - 2);
  for (char& c : suffix)
    c = kLetters[pick(generator)];
  return suffix;
}

// Creates a new hidden file beside the target; its name is returned in `path`.
int CreateTemporary(const fs::path& target, fs::path& path) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name(".");
    name.append(target.filename().string()).append(".").append(RandomSuffix());
    path = target.parent_path() / name;
    const int fd = Calls().Open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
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

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // the rename is durable as far as the file system allows; nothing to report
  ::close(fd);
}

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

void WriteFileAtomically(const fs::path& requested, std::string_view bytes) {
  const fs::path target = ResolvedTarget(requested);
  std::error_code error;
  if (fs::is_directory(target, error)) Fail(EISDIR, requested);
  fs::path temporary;
  TDescriptor file(CreateTemporary(target, temporary));
  if (file.Get() < 0) Fail(errno, requested);
  TakePermissions(file.Get(), target);
  const bool written = WriteAll(file.Get(), bytes) && Calls().Sync(file.Get()) == 0;
  const int writeError = errno;
  if (!written || !file.Close() || Calls().Rename(temporary.c_str(), target.c_str()) != 0) {
    const int failure = written ? errno : writeError;
    ::unlink(temporary.c_str());
    Fail(failure, requested);
  }
  SyncFolder(target.parent_path());
}

void AppendToFile(const fs::path& requested, std::string_view bytes) {
  const fs::path target = ResolvedTarget(requested);
  std::error_code error;
  const bool existed = fs::exists(target, error);
  TDescriptor file(Calls().Open(target.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0666));
  if (file.Get() < 0) Fail(errno, requested);
  struct stat before {};
  if (::fstat(file.Get(), &before) != 0) Fail(errno, requested);
  if (WriteAll(file.Get(), bytes) && Calls().Sync(file.Get()) == 0 && file.Close()) return;
  const int failure = errno;
  if (file.Get() >= 0) Calls().Truncate(file.Get(), before.st_size);
  if (!existed) {
    ::unlink(target.c_str());
  } else if (file.Get() < 0) {
    ::truncate(target.c_str(), before.st_size);  // the close failed after the bytes went out
  }
  Fail(failure, requested);
}

std::string ReadWholeFile(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail(errno, path);
  std::string content;
  // Room for the whole file at once: a catalogue may be tens of megabytes, and growing the text
  // step by step would copy it again and again.
  struct stat status {};
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
    content.reserve(static_cast<std::size_t>(status.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int failure = errno;
      ::close(fd);
      Fail(failure, path);
    }
    if (got == 0) break;
    content.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return content;
}

}  // namespace otv
