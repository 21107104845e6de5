#include "editor/model/line_list.h"

#include <sstream>
#include <stdexcept>
#include <utility>

#include "common/atomic_file.h"
#include "common/text_lines.h"

namespace otvedytor {

TLineList TLineList::Read(std::istream& in) {
  TLineList list;
  otv::TLineReader reader(in, otv::TLineEnd::KeepBytes);
  while (auto line = reader.Next())
    list.lines_.push_back(std::move(*line));
  return list;
}

TLineList TLineList::ReadFile(const std::filesystem::path& path) {
  std::istringstream in(otv::ReadWholeFile(path));
  return Read(in);
}

void TLineList::Write(std::ostream& out) const {
  otv::TLineWriter writer(out);
  for (const std::string& line : lines_)
    writer.WriteLine(line);
  writer.Finish();
}

void TLineList::WriteFile(const std::filesystem::path& path) const {
  std::ostringstream out;
  Write(out);
  otv::WriteFileAtomically(path, std::move(out).str());
}

void TLineList::Set(std::size_t number, std::string bytes) {
  if (number == 0) throw std::out_of_range("lines are counted from 1");
  if (lines_.size() < number) lines_.resize(number);
  lines_[number - 1] = std::move(bytes);
}

}  // namespace otvedytor
