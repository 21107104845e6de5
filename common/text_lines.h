#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "common/utf8.h"  // Utf8Start, for the readers of long lines

// Line-oriented text as the character file, the maneuver catalogue, the settings and the
// collected sheets hold it: lines end in CR LF, but LF alone and a last line without an end are
// read too.
namespace otv {

enum class TLineEnd {
  // Every CR in front of the LF belongs to the line end ("a\r\r\n" reads as "a").
  StripCarriageReturns,
  // Only the CR of one CR LF is the line end ("a\r\r\n" reads as "a\r"), so that writing the
  // line back with CR LF gives the same bytes.
  KeepBytes,
};

// Splits text held in memory into its lines. The lines are views into that text, so a file of
// millions of lines costs nothing beyond its own bytes, and each line is found in time of its
// own length. Next is inline: a catalogue reads millions of lines.
class TLineSplitter {
 public:
  explicit TLineSplitter(std::string_view text, TLineEnd lineEnd = TLineEnd::StripCarriageReturns)
      : rest_(text), lineEnd_(lineEnd) {}

  // Whether the text has no further line. The end of the last line is not the start of another,
  // empty one.
  bool AtEnd() const { return rest_.empty(); }
  // The next line without its end; empty past the end of the text.
  std::optional<std::string_view> Next() {
    if (rest_.empty()) return std::nullopt;
    ++taken_;
    const std::size_t end = rest_.find('\n');
    std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    if (lineEnd_ == TLineEnd::KeepBytes) {
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    } else {
      while (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    }
    return line;
  }
  // The next line, or an empty text past the end of the text.
  std::string_view NextOrEmpty() {
    if (rest_.empty()) {
      ++taken_;  // a missing line still has its place
      return {};
    }
    return *Next();
  }
  // The value of the next line when it is 1 to `mostDigits` (at most 9) plain digits and its end,
  // read in one pass: a catalogue holds millions of such lines. Any other line, and the end of
  // the text, is left for Next and gives nothing.
  std::optional<std::uint32_t> NextDigits(std::size_t mostDigits) {
    std::uint32_t value = 0;
    std::size_t length = 0;
    for (; length < rest_.size() && length <= mostDigits; ++length) {
      const auto digit = static_cast<unsigned char>(rest_[length] - '0');
      if (digit > 9) break;
      value = value * 10 + digit;
    }
    if (length == 0 || length > mostDigits) return std::nullopt;
    std::size_t end = length;
    if (end < rest_.size() && rest_[end] == '\r') ++end;
    if (end < rest_.size()) {
      if (rest_[end] != '\n') return std::nullopt;
      ++end;
    } else if (end != length) {
      return std::nullopt;  // a last line "1\r" is read by Next
    }
    rest_.remove_prefix(end);
    ++taken_;
    return value;
  }
  // How many lines were taken, the missing ones NextOrEmpty gave as empty included: a fault
  // found in the line taken last is on line LinesTaken(), counted from 1.
  std::size_t LinesTaken() const { return taken_; }
  // How many bytes of the text are still to be split.
  std::size_t BytesLeft() const { return rest_.size(); }
  // The text still to be split, as it is: a record whose last field may hold line ends.
  std::string_view Rest() const { return rest_; }

 private:
  std::string_view rest_;
  TLineEnd lineEnd_;
  std::size_t taken_ = 0;
};

// Everything a stream holds, for the stream forms of the readers. A stream that fails while
// being read (not just ends) throws TFileError with EIO, never gives a silently shorter text.
std::string ReadWholeStream(std::istream& in);

// The text without the spaces and tabs around it.
std::string_view TrimBlanks(std::string_view text);

// What the writers end every line with.
inline constexpr std::string_view kLineEnd = "\r\n";

// Appends a line and its end to text held in memory.
inline void AppendLine(std::string& text, std::string_view line) {
  text.append(line);
  text.append(kLineEnd);
}

// Writes lines, each followed by CR LF.
class TLineWriter {
 public:
  explicit TLineWriter(std::ostream& out) : out_(out) {}

  void WriteLine(std::string_view line);
  // Flushes the stream; throws an input/output error when any write failed.
  void Finish();

 private:
  std::ostream& out_;
};

}  // namespace otv
