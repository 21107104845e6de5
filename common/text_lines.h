#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

// Line-oriented text as the character file, the maneuver catalogue and the collected sheets
// hold it: lines end in CR LF, but LF alone and a last line without an end are read too.
namespace otv {

enum class TLineEnd {
  // Every CR in front of the LF belongs to the line end ("a\r\r\n" reads as "a").
  StripCarriageReturns,
  // Only the CR of one CR LF is the line end ("a\r\r\n" reads as "a\r"), so that writing the
  // line back with CR LF gives the same bytes.
  KeepBytes,
};

// Reads lines from a stream. A stream that fails while reading (not just ends) is an input/
// output error, never a silent end of the file.
class TLineReader {
 public:
  explicit TLineReader(std::istream& in, TLineEnd lineEnd = TLineEnd::StripCarriageReturns);

  // Whether the file has no further line.
  bool AtEnd();
  // The next line without its end; empty past the end of the file.
  std::optional<std::string> Next();
  // The next line, or an empty text past the end of the file.
  std::string NextOrEmpty();
  // How many lines were read so far.
  std::size_t LinesRead() const { return linesRead_; }

 private:
  void ThrowOnStreamFailure() const;

  std::istream& in_;
  TLineEnd lineEnd_;
  std::size_t linesRead_ = 0;
};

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
