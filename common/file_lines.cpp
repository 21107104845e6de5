#include "common/file_lines.h"

namespace otv {

TFileLines::TFileLines(const std::filesystem::path& path, std::uintmax_t limit,
                       std::size_t pieceBytes)
    : file_(path, limit), pieceBytes_(pieceBytes) {}

std::size_t TFileLines::BytesLeft() const {
  const std::uintmax_t unread = file_.Size() > readBytes_ ? file_.Size() - readBytes_ : 0;
  return static_cast<std::size_t>(unread) + (buffer_.size() - splitEnd_) + lines_.BytesLeft();
}

// The split lines always end with a line's end (or the file's), so no line is ever split in
// two: the part of a line read so far waits at the front of the buffer for the rest of it.
void TFileLines::ReadOn() {
  takenBefore_ += lines_.LinesTaken();
  buffer_.erase(0, splitEnd_);
  splitEnd_ = 0;
  std::size_t searched = 0;
  for (;;) {
    const std::size_t lineEnd = buffer_.find('\n', searched);
    if (lineEnd != std::string::npos) {
      splitEnd_ = buffer_.rfind('\n') + 1;
      break;
    }
    searched = buffer_.size();
    const std::size_t got = file_.AppendTo(buffer_, pieceBytes_);
    readBytes_ += got;
    if (got == 0) {
      ended_ = true;
      splitEnd_ = buffer_.size();
      break;
    }
  }
  lines_ = TLineSplitter(std::string_view(buffer_).substr(0, splitEnd_));
}

}  // namespace otv
