// The POSIX form of the system's calls for files.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/file_system.h"

namespace otv {
namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows before it calls the chain a loop.
constexpr int kMostLinks = 40;
// What POSIX systems allow in a name when the folder does not say.
constexpr std::size_t kUsualNameLimit = 255;

int Descriptor(TFileHandle handle) {
  return static_cast<int>(handle);
}

int At(const TFolder& folder) {
  return folder.IsOpen() ? Descriptor(folder.Handle()) : AT_FDCWD;
}

TFileKind KindOf(mode_t mode) {
  switch (mode & S_IFMT) {
    case S_IFREG:
      return TFileKind::Regular;
    case S_IFDIR:
      return TFileKind::Folder;
    case S_IFIFO:
      return TFileKind::Pipe;
    case S_IFCHR:
      return TFileKind::CharacterDevice;
    case S_IFBLK:
      return TFileKind::BlockDevice;
    case S_IFSOCK:
      return TFileKind::Socket;
    default:
      return TFileKind::Other;
  }
}

TFileStatus StatusFrom(const struct stat& system) {
  TFileStatus status;
  status.kind = KindOf(system.st_mode);
  status.size = static_cast<std::uint64_t>(system.st_size);
  status.id = {static_cast<std::uint64_t>(system.st_dev), static_cast<std::uint64_t>(system.st_ino)};
  status.links = static_cast<std::uint64_t>(system.st_nlink);
  status.modified = static_cast<std::int64_t>(system.st_mtim.tv_sec) * 1000000000 +
                    static_cast<std::int64_t>(system.st_mtim.tv_nsec);
  status.ownedByUser = system.st_uid == ::geteuid();
  status.readOnly = (system.st_mode & 0222) == 0;
  status.permissions = system.st_mode & 07777;
  return status;
}

// No purpose waits on a pipe or takes a terminal; a new file is never made through a link.
int FlagsFor(TOpenFor purpose) {
  constexpr int kNoWait = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  switch (purpose) {
    case TOpenFor::Reading:
      return O_RDONLY | kNoWait;
    case TOpenFor::ReadingNoLink:
      return O_RDONLY | O_NOFOLLOW | kNoWait;
    case TOpenFor::CreatingNew:
      return O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | kNoWait;
    case TOpenFor::Appending:
      return O_WRONLY | O_APPEND | O_NOFOLLOW | kNoWait;
    case TOpenFor::AppendingNew:
      return O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | kNoWait;
    case TOpenFor::WritingNoLink:
      return O_WRONLY | O_NOFOLLOW | kNoWait;
    case TOpenFor::Locking:
      return O_RDWR | O_CREAT | O_NOFOLLOW | kNoWait;
  }
  return O_RDONLY | kNoWait;
}

// New files of the writers' own are private until they get their final permissions; an
// appended file is created as any program creates a file.
mode_t ModeFor(TOpenFor purpose) {
  return purpose == TOpenFor::AppendingNew ? 0666 : 0600;
}

// A folder is opened to read its names; one that may be written but not read is still opened,
// for the names the writers make in it.
int OpenFolderAt(int at, const fs::path& path) {
  const int fd = ::openat(at, path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#ifdef O_PATH
  if (fd < 0 && errno == EACCES) return ::openat(at, path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
#endif
  return fd;
}

// The text of the link `name` in the folder.
bool ReadLink(int folder, const fs::path& name, fs::path& link) {
  std::string text(256, '\0');
  for (;;) {
    const ssize_t length = ::readlinkat(folder, name.c_str(), text.data(), text.size());
    if (length < 0) return false;
    if (static_cast<std::size_t>(length) < text.size()) {
      text.resize(static_cast<std::size_t>(length));
      link = text;
      return true;
    }
    text.resize(text.size() * 2);
  }
}

// The system's rule for links in shared folders (fs.protected_symlinks), applied to the links
// the writers follow themselves.
bool MayFollowLink(int folder, const struct stat& link) {
  struct stat status {};
  if (::fstat(folder, &status) != 0) return false;
  const bool sharedByAll = (status.st_mode & S_ISVTX) != 0 && (status.st_mode & S_IWOTH) != 0;
  return !sharedByAll || link.st_uid == status.st_uid || link.st_uid == ::geteuid();
}

}  // namespace

TFileHandle TFileSystem::Open(const TFolder& folder, const fs::path& name, TOpenFor purpose) {
  return ::openat(At(folder), name.c_str(), FlagsFor(purpose), ModeFor(purpose));
}

std::ptrdiff_t TFileSystem::Read(TFileHandle file, void* data, std::size_t size) {
  ssize_t got = 0;
  do {
    got = ::read(Descriptor(file), data, size);
  } while (got < 0 && errno == EINTR);
  return got;
}

std::ptrdiff_t TFileSystem::Write(TFileHandle file, const void* data, std::size_t size) {
  return ::write(Descriptor(file), data, size);
}

int TFileSystem::Sync(TFileHandle file) {
  return ::fsync(Descriptor(file));
}

int TFileSystem::Close(TFileHandle file) {
  return ::close(Descriptor(file));
}

int TFileSystem::Truncate(TFileHandle file, std::uint64_t length) {
  return ::ftruncate(Descriptor(file), static_cast<off_t>(length));
}

TFileHandle TFileSystem::Duplicate(TFileHandle file) {
  return ::fcntl(Descriptor(file), F_DUPFD_CLOEXEC, 0);
}

int TFileSystem::Lock(TFileHandle file, bool wait) {
  int result = 0;
  do {
    result = ::flock(Descriptor(file), LOCK_EX | (wait ? 0 : LOCK_NB));
  } while (result != 0 && errno == EINTR);
  return result;
}

bool TFileSystem::Status(TFileHandle file, TFileStatus& status) {
  struct stat system {};
  if (::fstat(Descriptor(file), &system) != 0) return false;
  status = StatusFrom(system);
  return true;
}

bool TFileSystem::StatusAt(const TFolder& folder, const fs::path& name, bool followLinks,
                           TFileStatus& status) {
  struct stat system {};
  if (::fstatat(At(folder), name.c_str(), &system, followLinks ? 0 : AT_SYMLINK_NOFOLLOW) != 0)
    return false;
  status = StatusFrom(system);
  if (!followLinks && S_ISLNK(system.st_mode)) status.kind = TFileKind::Link;
  return true;
}

int TFileSystem::Rename(const TFolder& folder, const fs::path& from, const fs::path& to) {
  return ::renameat(At(folder), from.c_str(), At(folder), to.c_str());
}

int TFileSystem::Remove(const TFolder& folder, const fs::path& name) {
  return ::unlinkat(At(folder), name.c_str(), 0);
}

int TFileSystem::MakeLink(const TFolder& folder, const fs::path& name, const fs::path& target) {
  return ::symlinkat(target.c_str(), At(folder), name.c_str());
}

void TFileSystem::GivePermissions(TFileHandle file, const TFileStatus* replaced) {
  if (replaced != nullptr) {
    ::fchmod(Descriptor(file), replaced->permissions);
    return;
  }
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(Descriptor(file), 0666 & ~mask);
}

void TFileSystem::SyncFolder(const TFolder& folder) {
  // The change is durable as far as the file system allows; nothing to report.
  if (folder.IsOpen()) ::fsync(Descriptor(folder.Handle()));
}

std::vector<fs::path> TFileSystem::Names(const TFolder& folder) {
  std::vector<fs::path> names;
  const int fd = folder.IsOpen() ? ::openat(Descriptor(folder.Handle()), ".",
                                            O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                                 : OpenFolderAt(AT_FDCWD, ".");
  if (fd < 0) return names;
  DIR* listing = ::fdopendir(fd);
  if (listing == nullptr) {
    ::close(fd);
    return names;
  }
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(listing);
  return names;
}

std::size_t TFileSystem::NameLimit(const TFolder& folder) {
  const long limit = folder.IsOpen() ? ::fpathconf(Descriptor(folder.Handle()), _PC_NAME_MAX)
                                     : ::pathconf(".", _PC_NAME_MAX);
  return limit > 0 ? static_cast<std::size_t>(limit) : kUsualNameLimit;
}

TFileHandle TFileSystem::OpenFolder(const fs::path& path) {
  return OpenFolderAt(AT_FDCWD, path.empty() ? fs::path(".") : path);
}

// The folder of the path is opened by the system, which follows its links and `..` as it
// always does; then a link in the last place is followed from that folder, one link at a time.
int TFileSystem::OpenTargetFolder(const fs::path& requested, TFolder& folder, fs::path& name) {
  fs::path folderPath = requested.parent_path();
  name = requested.filename();
  folder = TFolder(folderPath, OpenFolder(folderPath));
  for (int hops = 0;; ++hops) {
    if (!folder.IsOpen()) return -1;
    if (name.empty()) {
      errno = EISDIR;  // a path that ends in a separator names a folder
      return -1;
    }
    struct stat status {};
    if (::fstatat(Descriptor(folder.Handle()), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
      return errno == ENOENT ? 0 : -1;
    if (!S_ISLNK(status.st_mode)) return 0;
    if (!MayFollowLink(Descriptor(folder.Handle()), status)) {
      errno = EACCES;
      return kForeignLink;
    }
    if (hops == kMostLinks) {
      errno = ELOOP;
      return -1;
    }
    fs::path link;
    if (!ReadLink(Descriptor(folder.Handle()), name, link)) return -1;
    const fs::path linkFolder = link.parent_path();
    name = link.filename();
    if (link.is_absolute()) {
      folder = TFolder(linkFolder, OpenFolderAt(AT_FDCWD, linkFolder));
    } else if (!linkFolder.empty()) {
      folder = TFolder(folderPath / linkFolder,
                       OpenFolderAt(Descriptor(folder.Handle()), linkFolder));
    }
    folderPath = folder.Path();
  }
}

}  // namespace otv
