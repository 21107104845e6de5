/*
 * Iterates and fills TSheetLines: the texts are packed, and styles are recorded only for the lines
 * that are not plain. The iterator walks both lists in step.
 */
#include "generator/sheet/sheet_lines.h"

namespace ostrogar {

TSheetLine TSheetLines::const_iterator::operator*() const {
  const std::vector<TStyled>& styled = lines_->styled_;
  // Because styled_ is in line order and the iterator moves one line at a time, only the entry at
  // nextStyled_ can belong to this line.
  const bool isStyled = nextStyled_ < styled.size() && styled[nextStyled_].line == index_;
  return {*line_, isStyled ? styled[nextStyled_].style : TLineStyle::Plain};
}

void TSheetLines::const_iterator::Advance() {
  const std::vector<TStyled>& styled = lines_->styled_;
  // Steps past the style of the line being left, keeping nextStyled_ at or after the next line.
  if (nextStyled_ < styled.size() && styled[nextStyled_].line == index_) ++nextStyled_;
  ++line_;
  ++index_;
}

TSheetLines::TSheetLines(std::initializer_list<TSheetLine> lines) {
  for (const TSheetLine& line : lines)
    push_back(line);
}

void TSheetLines::push_back(const TSheetLine& line) {
  const std::size_t first = lines_.size();
  lines_.push_back(line.text);
  if (line.style == TLineStyle::Plain) return;
  for (std::size_t i = first; i < lines_.size(); ++i)
    styled_.push_back({i, line.style});
}

}  // namespace ostrogar
