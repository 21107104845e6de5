#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/packed_lines.h"

// The character sheet as lines of text, each in one of three styles.
namespace ostrogar {

enum class TLineStyle { Plain, Heading, Title };

struct TSheetLine {
  std::string_view text;  // UTF-8
  TLineStyle style = TLineStyle::Plain;
  friend bool operator==(const TSheetLine&, const TSheetLine&) = default;
};

// The lines in one text, with the few that are not plain noted apart: a sheet that lists a memo
// of millions of lines costs the bytes of its lines and no allocation each.
class TSheetLines {
 public:
  class const_iterator : public otv::TInputIterator<const_iterator, TSheetLine> {
   public:
    const_iterator(const TSheetLines& lines, otv::TPackedLines::const_iterator line)
        : lines_(&lines), line_(line) {}
    TSheetLine operator*() const;
    void Advance();
    bool operator==(const const_iterator& other) const { return line_ == other.line_; }

   private:
    const TSheetLines* lines_;
    otv::TPackedLines::const_iterator line_;
    std::size_t index_ = 0;
    std::size_t nextStyled_ = 0;  // the first of the styled lines at or after this one
  };

  TSheetLines() = default;
  TSheetLines(std::initializer_list<TSheetLine> lines);

  // A text with line feeds counts as that many lines, all in the style given.
  void push_back(const TSheetLine& line);
  // Appends plain lines.
  void AppendPlain(const otv::TPackedLines& lines) { lines_.Append(lines); }

  std::size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  const_iterator begin() const { return {*this, lines_.begin()}; }
  const_iterator end() const { return {*this, lines_.end()}; }
  // Every line followed by a line feed.
  std::string_view TextWithEnds() const { return lines_.TextWithEnds(); }

  bool operator==(const TSheetLines&) const = default;

 private:
  struct TStyled {
    std::size_t line;  // counted from 0
    TLineStyle style;
    bool operator==(const TStyled&) const = default;
  };

  otv::TPackedLines lines_;
  std::vector<TStyled> styled_;  // the lines that are not plain, in order
};

// Description: a compact summary of the attributes and skills. Card: every skill listed under
// the attribute that governs it.
enum class TSheetLayout { Description, Card };

// When the sheet was made, already written in the desktop's short date and long time formats.
struct TSheetStamp {
  std::string date;
  std::string time;
};

}  // namespace ostrogar
