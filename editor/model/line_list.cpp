/*
 * Reads a whole file or stream into memory, splits it into lines kept byte for byte, and writes
 * them back through a line writer. A file write is built fully in memory first and then replaces
 * the file atomically.
 */
#include "editor/model/line_list.h"

#include <sstream>
#include <stdexcept>
#include <utility>

#include "common/atomic_file.h"
#include "common/outside_file.h"
#include "common/text_lines.h"

namespace otvedytor {

TLineList TLineList::FromBytes(std::string_view bytes) {
  TLineList list;
  otv::TLineSplitter splitter(bytes, otv::TLineEnd::KeepBytes);
  while (auto line = splitter.Next())
    list.lines_.emplace_back(*line);
  return list;
}

TLineList TLineList::Read(std::istream& in) {
  return FromBytes(otv::ReadWholeStream(in));
}

TLineList TLineList::ReadFile(const std::filesystem::path& path) {
  return FromBytes(otv::ReadWholeFile(path, otv::kDocumentFileLimit));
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
  // Building the whole text first means a failure of the line writer throws before the file is
  // touched.
  otv::WriteFileAtomically(path, std::move(out).str());
}

void TLineList::Set(std::size_t number, std::string bytes) {
  // Lines are counted from 1, so zero is refused before number - 1 can wrap around.
  if (number == 0) throw std::out_of_range("lines are counted from 1");
  if (lines_.size() < number) lines_.resize(number);
  lines_[number - 1] = std::move(bytes);
}

}  // namespace otvedytor
