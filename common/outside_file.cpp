#include "common/outside_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/file_calls.h"
#include "common/user_error.h"

namespace otv {
namespace {

// Reads into `content` from its end until the file ends; false with errno set on a failure.
// Never reads more than one byte past `limit`, so a file that grows while it is read still
// ends the read.
bool ReadToEnd(int fd, std::string& content, std::size_t size, std::uintmax_t limit) {
  const std::size_t most = static_cast<std::size_t>(limit) + 1;
  std::size_t got = 0;
  content.resize(std::min(size + 1, most));
  for (;;) {
    if (got == content.size()) {
      if (got == most) break;
      content.resize(std::min(content.size() + 65536, most));
    }
    const ssize_t part = ::read(fd, content.data() + got, content.size() - got);
    if (part < 0 && errno == EINTR) continue;
    if (part < 0) return false;
    if (part == 0) break;
    got += static_cast<std::size_t>(part);
  }
  content.resize(got);
  return true;
}

}  // namespace

namespace {

// Opens the file at `path` for reading after the checks every outside file gets; `size` is set
// to its size. The kind is looked at before the file is opened: opening some devices does
// something of its own. Without waiting, a pipe's open cannot hang either; fstat then checks the
// file that was really opened.
int OpenChecked(const std::filesystem::path& path, std::uintmax_t limit, std::uintmax_t& size) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) file_calls::RefuseUnlessRegular(status, path);
  file_calls::TDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.Get() < 0) throw TFileError(errno, path);
  if (::fstat(file.Get(), &status) != 0) throw TFileError(errno, path);
  file_calls::RefuseUnlessRegular(status, path);
  size = static_cast<std::uintmax_t>(status.st_size);
  if (size > limit) throw TFileError::TooLarge(size, limit, path);
  return file.Release();
}

}  // namespace

std::string ReadWholeFile(const std::filesystem::path& path, std::uintmax_t limit) {
  std::uintmax_t size = 0;
  const file_calls::TDescriptor file(OpenChecked(path, limit, size));
  std::string content;
  if (!ReadToEnd(file.Get(), content, static_cast<std::size_t>(size), limit))
    throw TFileError(errno, path);
  if (content.size() > limit) throw TFileError::TooLarge(content.size(), limit, path);
  return content;
}

TOutsideFile::TOutsideFile(const std::filesystem::path& path, std::uintmax_t limit)
    : path_(path), fd_(OpenChecked(path, limit, size_)), limit_(limit) {}

TOutsideFile::~TOutsideFile() {
  ::close(fd_);
}

std::size_t TOutsideFile::AppendTo(std::string& out, std::size_t most) {
  const std::size_t start = out.size();
  out.resize(start + most);
  ssize_t part = 0;
  do {
    part = ::read(fd_, out.data() + start, most);
  } while (part < 0 && errno == EINTR);
  const int error = errno;
  out.resize(start + static_cast<std::size_t>(std::max<ssize_t>(part, 0)));
  if (part < 0) throw TFileError(error, path_);
  read_ += static_cast<std::uintmax_t>(part);
  if (read_ > limit_) throw TFileError::TooLarge(read_, limit_, path_);
  return static_cast<std::size_t>(part);
}

}  // namespace otv
