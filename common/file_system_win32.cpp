// The Win32 form of the system's calls for files. Paths go to the system as UTF-16 in their
// long form (\\?\C:\...), so that neither the 260-character limit nor the reserved names of
// devices (CON, NUL, ...) apply, and the ANSI code page never sees a name. Every file is opened
// sharing reading, writing and deletion, as POSIX files are; the writers' locks are byte-range
// locks far beyond any content, so that holding one never stops anybody from reading the file.
#include "common/windows_api.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <string>

#include "common/file_system.h"

namespace otv {
namespace {

namespace fs = std::filesystem;

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// NTFS allows 255 UTF-16 units in a name; a name of so many bytes of UTF-8 never has more.
constexpr std::size_t kNameLimit = 255;
// The one byte the writers lock: far beyond the end of any file they write.
constexpr DWORD kLockOffsetLow = 0xFFFFFFFE;
constexpr DWORD kLockOffsetHigh = 0x7FFFFFFF;
// 100-nanosecond steps from 1601 to 1970.
constexpr std::int64_t kWindowsEpochToUnix = 116444736000000000;

HANDLE Native(TFileHandle handle) {
  return reinterpret_cast<HANDLE>(handle);
}

TFileHandle Ours(HANDLE handle) {
  return handle == INVALID_HANDLE_VALUE ? kNoHandle : reinterpret_cast<TFileHandle>(handle);
}

int ErrnoOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_DELETE_PENDING:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
    case ERROR_NETWORK_ACCESS_DENIED:
      return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_IO_PENDING:
      return EWOULDBLOCK;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    case ERROR_DIRECTORY:
      return ENOTDIR;
    case ERROR_CANT_RESOLVE_FILENAME:
      return ELOOP;
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_PARAMETER:
      return EINVAL;
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION:
      return EOPNOTSUPP;
    default:
      return EIO;
  }
}

// Sets errno from the last error of the system; for the failing return of any call.
int Failed() {
  errno = ErrnoOf(::GetLastError());
  return -1;
}

// The path the system is given: whole, with backslashes, behind \\?\.
std::wstring LongForm(const fs::path& path) {
  std::wstring text = path.native();
  if (text.starts_with(LR"(\\?\)") || text.starts_with(LR"(\\.\)")) return text;
  std::error_code error;
  text = fs::absolute(path, error).native();
  std::replace(text.begin(), text.end(), L'/', L'\\');
  if (text.starts_with(LR"(\\)")) return LR"(\\?\UNC\)" + text.substr(2);
  return LR"(\\?\)" + text;
}

fs::path Within(const TFolder& folder, const fs::path& name) {
  return folder.Path().empty() ? name : folder.Path() / name;
}

std::uint64_t Joined(DWORD high, DWORD low) {
  return (std::uint64_t{high} << 32) | low;
}

bool IsLink(DWORD attributes) {
  return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

struct TOpening {
  DWORD access;
  DWORD disposition;
  bool followLinks;
};

TOpening OpeningFor(TOpenFor purpose) {
  switch (purpose) {
    case TOpenFor::Reading:
      return {GENERIC_READ, OPEN_EXISTING, true};
    case TOpenFor::ReadingNoLink:
      return {GENERIC_READ, OPEN_EXISTING, false};
    case TOpenFor::CreatingNew:
    case TOpenFor::AppendingNew:
      return {GENERIC_WRITE, CREATE_NEW, false};
    case TOpenFor::Appending:
    case TOpenFor::WritingNoLink:
      return {GENERIC_WRITE, OPEN_EXISTING, false};
    case TOpenFor::Locking:
      return {GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS, false};
  }
  return {GENERIC_READ, OPEN_EXISTING, true};
}

HANDLE OpenNative(const fs::path& path, DWORD access, DWORD disposition, DWORD flags) {
  return ::CreateFileW(LongForm(path).c_str(), access, kShareAll, nullptr, disposition,
                       flags | FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The path the system resolved for an open file: links followed, in the long form.
bool FinalPath(HANDLE handle, fs::path& path) {
  std::wstring text(512, L'\0');
  for (;;) {
    const DWORD length = ::GetFinalPathNameByHandleW(handle, text.data(),
                                                     static_cast<DWORD>(text.size()),
                                                     FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) return false;
    if (length < text.size()) {
      text.resize(length);
      path = text;
      return true;
    }
    text.resize(length + 1);
  }
}

}  // namespace

TFileHandle TFileSystem::Open(const TFolder& folder, const fs::path& name, TOpenFor purpose) {
  const TOpening opening = OpeningFor(purpose);
  const HANDLE handle = OpenNative(Within(folder, name), opening.access, opening.disposition,
                                   opening.followLinks ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
  if (handle == INVALID_HANDLE_VALUE) return Failed();
  BY_HANDLE_FILE_INFORMATION information{};
  if (!opening.followLinks && ::GetFileInformationByHandle(handle, &information) &&
      IsLink(information.dwFileAttributes)) {
    ::CloseHandle(handle);
    errno = ELOOP;  // as POSIX refuses a link where none is followed
    return kNoHandle;
  }
  if (purpose == TOpenFor::Appending) {
    const LARGE_INTEGER none{};
    ::SetFilePointerEx(handle, none, nullptr, FILE_END);
  }
  return Ours(handle);
}

std::ptrdiff_t TFileSystem::Read(TFileHandle file, void* data, std::size_t size) {
  DWORD got = 0;
  const auto most = static_cast<DWORD>(std::min<std::size_t>(size, INT_MAX));
  if (!::ReadFile(Native(file), data, most, &got, nullptr)) return Failed();
  return static_cast<std::ptrdiff_t>(got);
}

std::ptrdiff_t TFileSystem::Write(TFileHandle file, const void* data, std::size_t size) {
  DWORD written = 0;
  const auto most = static_cast<DWORD>(std::min<std::size_t>(size, INT_MAX));
  if (!::WriteFile(Native(file), data, most, &written, nullptr)) return Failed();
  return static_cast<std::ptrdiff_t>(written);
}

int TFileSystem::Sync(TFileHandle file) {
  return ::FlushFileBuffers(Native(file)) ? 0 : Failed();
}

int TFileSystem::Close(TFileHandle file) {
  return ::CloseHandle(Native(file)) ? 0 : Failed();
}

int TFileSystem::Truncate(TFileHandle file, std::uint64_t length) {
  LARGE_INTEGER position{};
  position.QuadPart = static_cast<LONGLONG>(length);
  if (!::SetFilePointerEx(Native(file), position, nullptr, FILE_BEGIN)) return Failed();
  return ::SetEndOfFile(Native(file)) ? 0 : Failed();
}

TFileHandle TFileSystem::Duplicate(TFileHandle file) {
  HANDLE copy = INVALID_HANDLE_VALUE;
  const HANDLE process = ::GetCurrentProcess();
  if (!::DuplicateHandle(process, Native(file), process, &copy, 0, FALSE, DUPLICATE_SAME_ACCESS))
    return Failed();
  return Ours(copy);
}

int TFileSystem::Lock(TFileHandle file, bool wait) {
  OVERLAPPED place{};
  place.Offset = kLockOffsetLow;
  place.OffsetHigh = kLockOffsetHigh;
  const DWORD flags = LOCKFILE_EXCLUSIVE_LOCK | (wait ? 0 : LOCKFILE_FAIL_IMMEDIATELY);
  return ::LockFileEx(Native(file), flags, 0, 1, 0, &place) ? 0 : Failed();
}

bool TFileSystem::Status(TFileHandle file, TFileStatus& status) {
  const HANDLE handle = Native(file);
  status = TFileStatus{};
  switch (::GetFileType(handle)) {
    case FILE_TYPE_CHAR:
      status.kind = TFileKind::CharacterDevice;
      return true;
    case FILE_TYPE_PIPE:
      status.kind = TFileKind::Pipe;
      return true;
    case FILE_TYPE_DISK:
      break;
    default:
      return true;
  }
  BY_HANDLE_FILE_INFORMATION information{};
  if (!::GetFileInformationByHandle(handle, &information)) return Failed() == 0;
  const DWORD attributes = information.dwFileAttributes;
  status.kind = IsLink(attributes)                          ? TFileKind::Link
                : (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? TFileKind::Folder
                                                            : TFileKind::Regular;
  status.size = Joined(information.nFileSizeHigh, information.nFileSizeLow);
  status.id = {information.dwVolumeSerialNumber,
               Joined(information.nFileIndexHigh, information.nFileIndexLow)};
  status.links = information.nNumberOfLinks;
  const auto written = static_cast<std::int64_t>(Joined(information.ftLastWriteTime.dwHighDateTime,
                                                        information.ftLastWriteTime.dwLowDateTime));
  status.modified = (written - kWindowsEpochToUnix) * 100;
  status.readOnly = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
  // A file whose removal is pending has no name any more.
  FILE_STANDARD_INFO standard{};
  if (::GetFileInformationByHandleEx(handle, FileStandardInfo, &standard, sizeof standard) &&
      standard.DeletePending) {
    status.links = 0;
  }
  return true;
}

bool TFileSystem::StatusAt(const TFolder& folder, const fs::path& name, bool followLinks,
                           TFileStatus& status) {
  // Asking only for the attributes opens even a file that another program holds exclusively.
  const HANDLE handle =
      OpenNative(Within(folder, name), FILE_READ_ATTRIBUTES, OPEN_EXISTING,
                 FILE_FLAG_BACKUP_SEMANTICS | (followLinks ? 0 : FILE_FLAG_OPEN_REPARSE_POINT));
  if (handle == INVALID_HANDLE_VALUE) return Failed() == 0;
  const bool known = Status(Ours(handle), status);
  ::CloseHandle(handle);
  return known;
}

// Windows refuses to replace a file that another program holds open, and says only "access
// denied", as for a file one may not write: the cause is told by asking for the file alone.
int TFileSystem::Rename(const TFolder& folder, const fs::path& from, const fs::path& to) {
  const std::wstring target = LongForm(Within(folder, to));
  if (::MoveFileExW(LongForm(Within(folder, from)).c_str(), target.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return 0;
  }
  Failed();
  if (errno != EACCES) return -1;
  const HANDLE probe = ::CreateFileW(target.c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (probe != INVALID_HANDLE_VALUE) {
    ::CloseHandle(probe);
  } else if (::GetLastError() == ERROR_SHARING_VIOLATION) {
    errno = EWOULDBLOCK;
  }
  return -1;
}

int TFileSystem::Remove(const TFolder& folder, const fs::path& name) {
  return ::DeleteFileW(LongForm(Within(folder, name)).c_str()) ? 0 : Failed();
}

// A link to a file. Without the privilege, or the developer mode that allows it to everyone,
// Windows refuses (EACCES).
int TFileSystem::MakeLink(const TFolder& folder, const fs::path& name, const fs::path& target) {
  return ::CreateSymbolicLinkW(LongForm(Within(folder, name)).c_str(), target.c_str(),
                               SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)
             ? 0
             : Failed();
}

void TFileSystem::GivePermissions(TFileHandle, const TFileStatus*) {
  // A new file takes the access list of its folder, as every file made there does.
}

void TFileSystem::SyncFolder(const TFolder&) {
  // The renames are written through (MOVEFILE_WRITE_THROUGH); a folder has nothing to flush.
}

std::vector<fs::path> TFileSystem::Names(const TFolder& folder) {
  std::vector<fs::path> names;
  WIN32_FIND_DATAW found{};
  const std::wstring pattern = LongForm(folder.Path().empty() ? fs::path(L".") : folder.Path()) +
                               L"\\*";
  const HANDLE search = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring_view name = found.cFileName;
    if (name != L"." && name != L"..") names.emplace_back(name);
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  return names;
}

std::size_t TFileSystem::NameLimit(const TFolder&) {
  return kNameLimit;
}

TFileHandle TFileSystem::OpenFolder(const fs::path& path) {
  const HANDLE handle = OpenNative(path.empty() ? fs::path(L".") : path, FILE_READ_ATTRIBUTES,
                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
  if (handle == INVALID_HANDLE_VALUE) return Failed();
  BY_HANDLE_FILE_INFORMATION information{};
  if (!::GetFileInformationByHandle(handle, &information) ||
      (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    ::CloseHandle(handle);
    errno = ENOTDIR;
    return kNoHandle;
  }
  return Ours(handle);
}

// Windows folds `..` out of a path before it looks at any folder, so the whole path is made
// absolute as the system makes it; a link in the last place is then followed by opening it.
int TFileSystem::OpenTargetFolder(const fs::path& requested, TFolder& folder, fs::path& name) {
  fs::path target(LongForm(requested));
  if (target.filename().empty()) {
    errno = EISDIR;
    return -1;
  }
  const HANDLE existing =
      OpenNative(target, FILE_READ_ATTRIBUTES, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
  if (existing != INVALID_HANDLE_VALUE) {
    fs::path final;
    if (FinalPath(existing, final)) target = final;
    ::CloseHandle(existing);
  } else if (::GetLastError() == ERROR_CANT_RESOLVE_FILENAME) {
    return Failed();
  }
  name = target.filename();
  folder = TFolder(target.parent_path(), OpenFolder(target.parent_path()));
  return folder.IsOpen() ? 0 : -1;
}

}  // namespace otv
