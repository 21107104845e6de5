#pragma once

#include <cstddef>
#include <filesystem>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// A character file as the editor sees it: an ordered list of lines, each kept as the exact
// bytes between its start and its line end. Lines are read up to CR LF, LF alone or the end of
// the file, and written back each followed by CR LF.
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

  std::size_t Count() const { return lines_.size(); }
  // The bytes of line `number` (counted from 1); the line must exist.
  const std::string& Line(std::size_t number) const { return lines_.at(number - 1); }
  // Sets line `number`, appending empty lines up to it when the list is shorter.
  void Set(std::size_t number, std::string bytes);

 private:
  static TLineList FromBytes(std::string_view bytes);

  std::vector<std::string> lines_;
};

}  // namespace otvedytor
