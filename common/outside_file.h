#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "common/file_system.h"

// The one way the programs read a file they did not make themselves. Whatever lies at the path,
// the read ends: a pipe, a device or a socket is refused before it is read (and never waited
// for), and so is a file larger than the reader takes, so no file can hang a program or fill
// its memory.
namespace otv {

inline constexpr std::uintmax_t kMegabyte = std::uintmax_t{1} << 20;
// The most a reader takes of a character file, the maneuver catalogue or the editor's file.
inline constexpr std::uintmax_t kDocumentFileLimit = 64 * kMegabyte;
// The most a reader takes of the settings, the file-type registration's files and the
// recovery copies' notes.
inline constexpr std::uintmax_t kSmallFileLimit = 16 * kMegabyte;

// The whole content of the regular file at `path` (symbolic links followed), in one buffer.
// Throws TFileError: with the system's error number when it cannot be opened or read (a loop of
// links is ELOOP), NotRegular for anything but a regular file, TooLarge above `limit` bytes
// (also for a file that grows past the limit while it is read).
std::string ReadWholeFile(const std::filesystem::path& path, std::uintmax_t limit);

// The same file read a piece at a time, after the same checks, for a reader that goes through a
// large file once and keeps less than all of it.
class TOutsideFile {
 public:
  TOutsideFile(const std::filesystem::path& path, std::uintmax_t limit);
  ~TOutsideFile();
  TOutsideFile(const TOutsideFile&) = delete;
  TOutsideFile& operator=(const TOutsideFile&) = delete;

  // The size the file had when it was opened.
  std::uintmax_t Size() const { return size_; }
  // Appends up to `most` (at least 1) of the next bytes to `out`: how many, 0 at the end of the
  // file. Throws TFileError when the read fails, or TooLarge when the file has grown past the
  // limit meanwhile.
  std::size_t AppendTo(std::string& out, std::size_t most);

 private:
  std::filesystem::path path_;
  TOpenFile file_;
  std::uintmax_t size_;
  std::uintmax_t limit_;
  std::uintmax_t read_ = 0;
};

}  // namespace otv
