#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/outside_file.h"
#include "common/text_lines.h"

namespace otv {

// The lines of an outside file, read a piece at a time and split as TLineSplitter splits a text
// in memory: a reader that takes each line once (the maneuver catalogue) never holds the whole
// file. A line given out lasts until the next call.
class TFileLines {
 public:
  static constexpr std::size_t kPieceBytes = 1 << 16;

  // Throws what TOutsideFile throws; so does every call that reads on.
  TFileLines(const std::filesystem::path& path, std::uintmax_t limit,
             std::size_t pieceBytes = kPieceBytes);

  bool AtEnd() {
    Fill();
    return lines_.AtEnd();
  }
  std::optional<std::string_view> Next() {
    Fill();
    return lines_.Next();
  }
  std::string_view NextOrEmpty() {
    Fill();
    return lines_.NextOrEmpty();
  }
  std::optional<std::uint32_t> NextDigits(std::size_t mostDigits) {
    Fill();
    return lines_.NextDigits(mostDigits);
  }
  std::size_t LinesTaken() const { return takenBefore_ + lines_.LinesTaken(); }
  // How many bytes are still to be split, as far as the file's size when it was opened says.
  std::size_t BytesLeft() const;

 private:
  // Reads on when every whole line read so far has been taken, until the lines to be split
  // hold at least one whole line or the rest of the file.
  void Fill() {
    if (lines_.AtEnd() && !ended_) ReadOn();
  }
  void ReadOn();

  TOutsideFile file_;
  std::size_t pieceBytes_;
  std::string buffer_;
  std::size_t splitEnd_ = 0;  // the bytes of the buffer up to here are being split
  TLineSplitter lines_{std::string_view()};
  std::size_t takenBefore_ = 0;
  std::uintmax_t readBytes_ = 0;
  bool ended_ = false;
};

}  // namespace otv
