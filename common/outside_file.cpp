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

std::string ReadWholeFile(const std::filesystem::path& path, std::uintmax_t limit) {
  // The kind is looked at before the file is opened: opening some devices does something of
  // its own. Without waiting, a pipe's open cannot hang either; fstat then checks the file
  // that was really opened.
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) file_calls::RefuseUnlessRegular(status, path);
  const file_calls::TDescriptor file(
      ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.Get() < 0) throw TFileError(errno, path);
  if (::fstat(file.Get(), &status) != 0) throw TFileError(errno, path);
  file_calls::RefuseUnlessRegular(status, path);
  const auto size = static_cast<std::uintmax_t>(status.st_size);
  if (size > limit) throw TFileError::TooLarge(size, limit, path);
  std::string content;
  if (!ReadToEnd(file.Get(), content, static_cast<std::size_t>(size), limit))
    throw TFileError(errno, path);
  if (content.size() > limit) throw TFileError::TooLarge(content.size(), limit, path);
  return content;
}

}  // namespace otv
