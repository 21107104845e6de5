/*
 * Builds and edits the shared text of a TPackedLines: every change calls Mutable first, so copies
 * sharing the text keep the old one, and each appended line is counted and ended by Ended.
 */
#include "common/packed_lines.h"

#include <algorithm>

namespace otv {

TPackedLines::TPackedLines(std::initializer_list<std::string_view> lines) {
  for (const std::string_view line : lines)
    push_back(line);
}

TPackedLines::TPackedLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines)
    push_back(line);
}

TPackedLines TPackedLines::FromText(std::string_view text) {
  TPackedLines lines;
  if (text.empty()) return lines;
  TData& data = lines.Mutable();
  data.text.reserve(text.size() + 1);
  data.text.append(text);
  // Line feeds inside the text count as line ends: "a\n" becomes "a\n\n", counted as 1 + 1 = 2
  // lines, "a" and an empty one.
  Ended(data, 0);
  return lines;
}

std::string_view TPackedLines::Text() const {
  const std::string_view text = TextWithEnds();
  return text.substr(0, text.empty() ? 0 : text.size() - 1);
}

TPackedLines::TData& TPackedLines::Mutable() {
  if (!data_) {
    data_ = std::make_shared<TData>();
  } else if (data_.use_count() > 1) {
    data_ = std::make_shared<TData>(*data_);
  }
  return *data_;
}

void TPackedLines::Ended(TData& data, std::size_t start) {
  const auto added = data.text.begin() + static_cast<std::ptrdiff_t>(start);
  data.count += 1 + static_cast<std::size_t>(std::count(added, data.text.end(), '\n'));
  data.text += '\n';
}

void TPackedLines::push_back(std::string_view line) {
  AppendWith([line](std::string& text) { text.append(line); });
}

void TPackedLines::Append(const TPackedLines& lines) {
  if (lines.empty()) return;
  if (empty()) {
    // Both lists now share the other's text; the next change to either copies it first.
    data_ = lines.data_;
    return;
  }
  TData& data = Mutable();
  data.text.append(lines.TextWithEnds());
  data.count += lines.size();
}

void TPackedLines::Erase(std::size_t index) {
  if (index >= size()) return;
  TData& data = Mutable();
  std::size_t start = 0;
  // Each step passes one line feed; every line ends with one, so for an index below size() the
  // search always finds it.
  for (std::size_t i = 0; i < index; ++i)
    start = data.text.find('\n', start) + 1;
  data.text.erase(start, data.text.find('\n', start) + 1 - start);
  --data.count;
}

void TPackedLines::ShrinkToFit() {
  if (data_ && data_.use_count() == 1) data_->text.shrink_to_fit();
}

}  // namespace otv
