#include "editor/model/line_list.h"

#include <stdexcept>
#include <utility>

#include "common/atomic_file.h"
#include "common/outside_file.h"
#include "common/text_lines.h"

namespace otvedytor {
namespace {

// Finding a line walks at most this many lines from the nearest mark.
constexpr std::size_t kLinesPerMark = 64;

}  // namespace

TLineList::TLineList(std::string bytes) : bytes_(std::move(bytes)) {
  otv::TLineSplitter splitter(bytes_, otv::TLineEnd::KeepBytes);
  while (!splitter.AtEnd()) {
    if (readCount_ % kLinesPerMark == 0) marks_.push_back(bytes_.size() - splitter.BytesLeft());
    splitter.Next();
    ++readCount_;
  }
  marks_.shrink_to_fit();
  count_ = readCount_;
}

TLineList TLineList::Read(std::istream& in) {
  return TLineList(otv::ReadWholeStream(in));
}

TLineList TLineList::ReadFile(const std::filesystem::path& path) {
  return TLineList(otv::ReadWholeFile(path, otv::kDocumentFileLimit));
}

std::string_view TLineList::Line(std::size_t number) const {
  if (number == 0 || number > count_) throw std::out_of_range("no such line");
  if (const auto changed = changed_.find(number); changed != changed_.end()) return changed->second;
  if (number > readCount_) return {};
  const std::size_t index = number - 1;
  otv::TLineSplitter splitter(std::string_view(bytes_).substr(marks_[index / kLinesPerMark]),
                              otv::TLineEnd::KeepBytes);
  for (std::size_t skipped = 0; skipped < index % kLinesPerMark; ++skipped)
    splitter.Next();
  return splitter.NextOrEmpty();
}

template <typename TEach>
void TLineList::EachLine(TEach&& each) const {
  otv::TLineSplitter splitter(bytes_, otv::TLineEnd::KeepBytes);
  auto changed = changed_.begin();
  for (std::size_t number = 1; number <= count_; ++number) {
    const std::string_view read = splitter.NextOrEmpty();
    if (changed != changed_.end() && changed->first == number) {
      each(std::string_view(changed->second));
      ++changed;
    } else {
      each(read);
    }
  }
}

std::size_t TLineList::WrittenSize() const {
  std::size_t size = 0;
  EachLine([&size](std::string_view line) { size += line.size() + otv::kLineEnd.size(); });
  return size;
}

void TLineList::Write(std::ostream& out) const {
  otv::TLineWriter writer(out);
  EachLine([&writer](std::string_view line) { writer.WriteLine(line); });
  writer.Finish();
}

// The new file is made in one allocation of its exact size.
void TLineList::WriteFile(const std::filesystem::path& path) const {
  std::string file;
  file.reserve(WrittenSize());
  EachLine([&file](std::string_view line) { otv::AppendLine(file, line); });
  otv::WriteFileAtomically(path, file);
}

void TLineList::Set(std::size_t number, std::string bytes) {
  if (number == 0) throw std::out_of_range("lines are counted from 1");
  if (count_ < number) count_ = number;
  changed_[number] = std::move(bytes);
}

}  // namespace otvedytor
