#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/user_error.h"

// Every call the programs make to the operating system for files, in one small class with a
// POSIX form (file_system_posix.cpp) and a Win32 form (file_system_win32.cpp); nothing else
// includes a system header for files. Each call answers as the POSIX call it stands for: -1 or
// false on failure, with errno set; the Win32 form turns its errors into the same numbers, so
// that the writers and the messages are the same on both.
//
// The writers work inside a folder they opened once (TFolder): names are created, renamed and
// removed in that very folder, even if a link or a folder on its path is changed meanwhile.
namespace otv {

// An open file or folder: a descriptor on POSIX, a HANDLE on Windows.
using TFileHandle = std::intptr_t;
inline constexpr TFileHandle kNoHandle = -1;

// What tells one file from another: the device and the inode on POSIX, the volume's serial
// number and the file's index on Windows.
struct TFileId {
  std::uint64_t volume = 0;
  std::uint64_t index = 0;
  friend bool operator==(const TFileId&, const TFileId&) = default;
};

struct TFileStatus {
  TFileKind kind = TFileKind::Other;
  std::uint64_t size = 0;
  TFileId id;
  // Names the file has; 0 once it was removed while open (on Windows: its removal is pending).
  std::uint64_t links = 1;
  // The last change of the content, in nanoseconds since 1970.
  std::int64_t modified = 0;
  // Whether the file is the running user's own. On Windows, where the folder's access list
  // decides what a user may remove, every file is taken as the user's.
  bool ownedByUser = true;
  // Whether the file itself forbids writing: no write permission for anyone (POSIX), or the
  // read-only attribute (Windows). The folder's permissions play no part.
  bool readOnly = false;
  // The permission bits (POSIX); 0 on Windows, where a new file takes its folder's access list.
  unsigned permissions = 0;
};

// What a file is opened for; each purpose has its own rules about links and waiting.
enum class TOpenFor : unsigned char {
  Reading,         // anything at the name, links followed; never waits (a pipe opens at once)
  ReadingNoLink,   // the same, but a link in the last place is refused
  CreatingNew,     // a new file, for writing; fails when anything has the name, even a link
  Appending,       // an existing file, written at its end; a link is refused; never waits
  AppendingNew,    // a new file, written at its end; fails when anything has the name
  WritingNoLink,   // an existing file, to be cut back; a link in the last place is refused
  Locking,         // a lock file: opened, or created when missing; a link is refused
};

class TFolder;

// The answer of OpenTargetFolder for a link it will not follow: in a folder with the sticky bit
// that everyone may write to (/tmp), a link is followed only when it is its folder's owner's or
// the running user's, as the system does for links it resolves itself. Another user may plant a
// link there that leads to the victim's files.
inline constexpr int kForeignLink = -2;

// The system's calls for files. The class itself makes the real calls; a test derives from it
// and overrides a call to make it fail (a full disk after so many bytes, a failing flush or
// rename), calling the base for what should work.
class TFileSystem {
 public:
  virtual ~TFileSystem() = default;

  // Opens `name` in `folder`; with a folder of no path, `name` is a whole path.
  virtual TFileHandle Open(const TFolder& folder, const std::filesystem::path& name,
                           TOpenFor purpose);
  virtual std::ptrdiff_t Read(TFileHandle file, void* data, std::size_t size);
  // Writes at the file's position (its end for a file opened for appending).
  virtual std::ptrdiff_t Write(TFileHandle file, const void* data, std::size_t size);
  virtual int Sync(TFileHandle file);
  virtual int Close(TFileHandle file);
  virtual int Truncate(TFileHandle file, std::uint64_t length);
  // Another handle of the same open file, which keeps its lock alive until it is closed too.
  virtual TFileHandle Duplicate(TFileHandle file);
  // An exclusive lock on the whole file for this open file, held until its last handle is
  // closed or the program ends. Without `wait`, EWOULDBLOCK when someone else holds it. A file
  // system that has no locks answers ENOLCK or EOPNOTSUPP.
  virtual int Lock(TFileHandle file, bool wait);
  virtual bool Status(TFileHandle file, TFileStatus& status);
  // The status of what has the name; a link is followed when `followLinks`.
  virtual bool StatusAt(const TFolder& folder, const std::filesystem::path& name,
                        bool followLinks, TFileStatus& status);
  // Renames `from` to `to` in the folder, replacing what `to` names.
  virtual int Rename(const TFolder& folder, const std::filesystem::path& from,
                     const std::filesystem::path& to);
  virtual int Remove(const TFolder& folder, const std::filesystem::path& name);
  // Makes `name` in the folder a symbolic link to `target`; fails when anything has the name.
  virtual int MakeLink(const TFolder& folder, const std::filesystem::path& name,
                       const std::filesystem::path& target);
  // The new file gets the permissions of the one it replaces, else the usual ones for a new
  // file of the user's; on Windows it keeps those it got from its folder.
  virtual void GivePermissions(TFileHandle file, const TFileStatus* replaced);
  // Makes the renames and removals in the folder durable, as far as the file system allows.
  virtual void SyncFolder(const TFolder& folder);
  // The names in the folder, "." and ".." left out; empty when it cannot be read.
  virtual std::vector<std::filesystem::path> Names(const TFolder& folder);
  // The longest name, in bytes of UTF-8, that a file in the folder may have.
  virtual std::size_t NameLimit(const TFolder& folder);

  // Opens the folder that holds the file a write to `requested` really changes, as the system
  // resolves the path: `..` after a link goes up from where the link leads, and a chain of
  // links in the last place is followed to its end (ELOOP after as many as the system
  // follows). `name` is set to the file's name in that folder. A link in a shared folder that
  // the system would not follow for this user (see kForeignLink) is not followed either: the
  // answer is kForeignLink, with `folder` and `name` at that link.
  virtual int OpenTargetFolder(const std::filesystem::path& requested, TFolder& folder,
                               std::filesystem::path& name);
  // Opens a folder by its path (links followed).
  virtual TFileHandle OpenFolder(const std::filesystem::path& path);
};

// The system's calls themselves.
TFileSystem& SystemFileSystem();
// The calls the file layer makes: the system's, or those a test put in their place.
TFileSystem& Files();

// While it lives, the file layer makes its calls through `fileSystem`.
class TScopedFileSystem {
 public:
  explicit TScopedFileSystem(TFileSystem& fileSystem);
  ~TScopedFileSystem();
  TScopedFileSystem(const TScopedFileSystem&) = delete;
  TScopedFileSystem& operator=(const TScopedFileSystem&) = delete;

 private:
  TFileSystem* previous_;
};

// An open file, closed on every way out of a function.
class TOpenFile {
 public:
  TOpenFile() = default;
  explicit TOpenFile(TFileHandle handle) : handle_(handle) {}
  ~TOpenFile();
  TOpenFile(TOpenFile&& other) noexcept : handle_(other.Release()) {}
  TOpenFile& operator=(TOpenFile&& other) noexcept;
  TOpenFile(const TOpenFile&) = delete;
  TOpenFile& operator=(const TOpenFile&) = delete;

  bool IsOpen() const { return handle_ != kNoHandle; }
  TFileHandle Get() const { return handle_; }
  // Hands the handle over to a caller that closes it itself.
  TFileHandle Release() { return std::exchange(handle_, kNoHandle); }
  // Closes now and tells whether the close (which may be the first to see a full disk) worked.
  bool Close();

 private:
  TFileHandle handle_ = kNoHandle;
};

// A folder the file layer works in, held open: on POSIX the names are looked up in that very
// folder, so they stay in it even when its path changes meanwhile; on Windows, where a folder
// that is open cannot be renamed, they are looked up by the folder's path. A folder of no path
// stands for "names are whole paths".
class TFolder {
 public:
  TFolder() = default;
  TFolder(std::filesystem::path path, TFileHandle handle)
      : path_(std::move(path)), handle_(handle) {}
  // Opens the folder at `path`; IsOpen() tells whether that worked (errno says why not).
  static TFolder Open(const std::filesystem::path& path);

  bool IsOpen() const { return handle_.IsOpen(); }
  const std::filesystem::path& Path() const { return path_; }
  TFileHandle Handle() const { return handle_.Get(); }
  // The whole path of a name in the folder.
  std::filesystem::path operator/(const std::filesystem::path& name) const {
    return path_.empty() ? name : path_ / name;
  }

 private:
  std::filesystem::path path_;
  TOpenFile handle_;
};

}  // namespace otv
