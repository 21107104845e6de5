#pragma once

#include <cstddef>
#include <filesystem>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// A character file as the editor sees it: an ordered list of lines, each kept as the exact
// bytes between its start and its line end. Lines are read up to CR LF, LF alone or the end of
// the file, and written back each followed by CR LF.
//
// The file stays in the one text it was read into, and the lines are found in it: a file of
// millions of short lines costs its own bytes and a mark per 64 lines, never a string per line.
// The few lines the user changes are kept apart.
namespace otvedytor {

class TLineList {
 public:
  TLineList() = default;

  // Reads every line of the stream; throws otv::TFileError when the stream fails.
  static TLineList Read(std::istream& in);
  // Throws otv::TFileError (with the system's reason) when the file cannot be read, is not a
  // regular file or is larger than otv::kDocumentFileLimit.
  static TLineList ReadFile(const std::filesystem::path& path);

  // Throws otv::TFileError when the stream fails.
  void Write(std::ostream& out) const;
  // Replaces the file atomically: a failure leaves the old file as it was.
  void WriteFile(const std::filesystem::path& path) const;

  std::size_t Count() const { return count_; }
  // The bytes of line `number` (counted from 1); throws std::out_of_range when there is none.
  // The view lasts until the list changes.
  std::string_view Line(std::size_t number) const;
  // Sets line `number`, appending empty lines up to it when the list is shorter.
  void Set(std::size_t number, std::string bytes);

 private:
  explicit TLineList(std::string bytes);
  // Calls `each(line)` for every line in order.
  template <typename TEach>
  void EachLine(TEach&& each) const;
  std::size_t WrittenSize() const;

  std::string bytes_;               // the file as it was read
  std::vector<std::size_t> marks_;  // where lines 1, 1 + kLinesPerMark, ... start in bytes_
  std::size_t readCount_ = 0;       // the lines bytes_ holds
  std::size_t count_ = 0;           // with the empty lines added after them
  std::map<std::size_t, std::string> changed_;  // by line number
};

}  // namespace otvedytor
