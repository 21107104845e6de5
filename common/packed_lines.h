#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/input_iterator.h"

// Lines of text kept as one text, each line followed by a line feed, and shared by the copies of
// the list. Millions of lines cost their own bytes and one more each, with no allocation per
// line, and a copy costs nothing until one of the copies changes: an undo step keeps a whole
// copy of the character. A line never holds a line feed: text given with one counts as as many
// lines as it holds.
namespace otv {

class TPackedLines {
 public:
  // Walks the lines in order; each step finds the end of one line.
  class const_iterator : public TInputIterator<const_iterator, std::string_view> {
   public:
    const_iterator() = default;
    explicit const_iterator(std::string_view rest) : rest_(rest) { FindLine(); }
    std::string_view operator*() const { return line_; }
    void Advance() {
      rest_.remove_prefix(line_.size() + 1);
      FindLine();
    }
    // Both walk the same text.
    bool operator==(const const_iterator& other) const {
      return rest_.data() == other.rest_.data();
    }

   private:
    void FindLine() { line_ = rest_.substr(0, rest_.find('\n')); }

    std::string_view rest_;  // from the current line to the end of the text
    std::string_view line_;
  };
  using iterator = const_iterator;
  using value_type = std::string_view;
  using size_type = std::size_t;

  TPackedLines() = default;
  TPackedLines(std::initializer_list<std::string_view> lines);
  explicit TPackedLines(const std::vector<std::string>& lines);

  // The lines of text as a text box holds it, separated by line feeds: an empty text has none,
  // "a\n" has "a" and an empty one.
  static TPackedLines FromText(std::string_view text);
  // The lines separated by line feeds, as a text box shows them; FromText gives them back (but
  // for a single empty line, which shows as no text).
  std::string_view Text() const;
  // Each line followed by a line feed.
  std::string_view TextWithEnds() const {
    return data_ ? std::string_view(data_->text) : std::string_view();
  }

  std::size_t size() const { return data_ ? data_->count : 0; }
  bool empty() const { return size() == 0; }
  const_iterator begin() const { return const_iterator(TextWithEnds()); }
  const_iterator end() const {
    const std::string_view text = TextWithEnds();
    return const_iterator(text.substr(text.size()));
  }

  void push_back(std::string_view line);
  // Appends the lines of another list.
  void Append(const TPackedLines& lines);
  // Appends a line that `write(text)` appends to the text it is given, for example converted
  // from another code page; `write` must not touch what the text held before.
  template <typename TWrite>
  void AppendWith(TWrite&& write) {
    TData& data = Mutable();
    const std::size_t start = data.text.size();
    write(data.text);
    Ended(data, start);
  }
  // Removes the line at `index` (counted from 0); nothing when there is no such line.
  void Erase(std::size_t index);
  // Gives back the room the text took while it grew.
  void ShrinkToFit();

  // The same lines; both share them, or hold the same text.
  bool operator==(const TPackedLines& other) const {
    return TextWithEnds() == other.TextWithEnds();
  }

 private:
  struct TData {
    std::string text;
    std::size_t count = 0;
  };

  TData& Mutable();
  // Counts the line appended at `start` (and the ones a line feed in it began) and ends it.
  static void Ended(TData& data, std::size_t start);

  std::shared_ptr<TData> data_;
};

}  // namespace otv
