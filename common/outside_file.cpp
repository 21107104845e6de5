#include "common/outside_file.h"

#include <algorithm>
#include <cerrno>

#include "common/file_calls.h"
#include "common/user_error.h"

namespace otv {
namespace {

// Reads into `content` from its end until the file ends; false with errno set on a failure.
// Never reads more than one byte past `limit`, so a file that grows while it is read still
// ends the read.
bool ReadToEnd(TFileHandle file, std::string& content, std::size_t size, std::uintmax_t limit) {
  const std::size_t most = static_cast<std::size_t>(limit) + 1;
  std::size_t got = 0;
  content.resize(std::min(size + 1, most));
  for (;;) {
    if (got == content.size()) {
      if (got == most) break;
      content.resize(std::min(content.size() + 65536, most));
    }
    const std::ptrdiff_t part = Files().Read(file, content.data() + got, content.size() - got);
    if (part < 0) return false;
    if (part == 0) break;
    got += static_cast<std::size_t>(part);
  }
  content.resize(got);
  return true;
}

// Opens the file at `path` for reading after the checks every outside file gets; `size` is set
// to its size. The kind is looked at before the file is opened: opening some devices does
// something of its own. The open never waits, so a pipe cannot hang it either; the status of
// the file really opened is then checked again.
TOpenFile OpenChecked(const std::filesystem::path& path, std::uintmax_t limit,
                      std::uintmax_t& size) {
  const TFolder wholePaths;
  TFileStatus status;
  if (Files().StatusAt(wholePaths, path, true, status))
    file_calls::RefuseUnlessRegular(status, path);
  TOpenFile file(Files().Open(wholePaths, path, TOpenFor::Reading));
  if (!file.IsOpen()) throw TFileError(errno, path);
  if (!Files().Status(file.Get(), status)) throw TFileError(errno, path);
  file_calls::RefuseUnlessRegular(status, path);
  size = status.size;
  if (size > limit) throw TFileError::TooLarge(size, limit, path);
  return file;
}

}  // namespace

std::string ReadWholeFile(const std::filesystem::path& path, std::uintmax_t limit) {
  std::uintmax_t size = 0;
  const TOpenFile file = OpenChecked(path, limit, size);
  std::string content;
  if (!ReadToEnd(file.Get(), content, static_cast<std::size_t>(size), limit))
    throw TFileError(errno, path);
  if (content.size() > limit) throw TFileError::TooLarge(content.size(), limit, path);
  return content;
}

TOutsideFile::TOutsideFile(const std::filesystem::path& path, std::uintmax_t limit)
    : path_(path), file_(OpenChecked(path, limit, size_)), limit_(limit) {}

TOutsideFile::~TOutsideFile() = default;

std::size_t TOutsideFile::AppendTo(std::string& out, std::size_t most) {
  const std::size_t start = out.size();
  out.resize(start + most);
  const std::ptrdiff_t part = Files().Read(file_.Get(), out.data() + start, most);
  const int error = errno;
  out.resize(start + static_cast<std::size_t>(std::max<std::ptrdiff_t>(part, 0)));
  if (part < 0) throw TFileError(error, path_);
  read_ += static_cast<std::uintmax_t>(part);
  if (read_ > limit_) throw TFileError::TooLarge(read_, limit_, path_);
  return static_cast<std::size_t>(part);
}

}  // namespace otv
