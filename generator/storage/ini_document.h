#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// INI-style text as the settings file and the desktop's mimeapps.list hold it: [section] lines
// and key=value lines. The document keeps every line it read, so comments, blank lines, other
// sections, unknown keys and lines it cannot make sense of all survive a change of one value.
namespace ostrogar {

class TIniDocument {
 public:
  TIniDocument() = default;
  explicit TIniDocument(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  // The value of the first such key in the first such section, without the blanks around it.
  // Section and key names are compared without regard to ASCII letter case.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;
  // Replaces the value of that key, else adds the key at the end of its section, else adds the
  // section at the end of the document. `value` must not hold a line end.
  void SetValue(std::string_view section, std::string_view key, std::string_view value);

  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

// Reads any text: CR LF or LF line ends, blank lines, comments (";" or "#"), a byte order mark
// and lines that are neither sections nor keys. Throws otv::TFileError only when the stream
// itself fails.
TIniDocument ReadIni(std::istream& in);
TIniDocument ReadIni(std::string_view text);
// Writes every line followed by `lineEnd`; throws otv::TFileError when the stream fails.
void WriteIni(std::ostream& out, const TIniDocument& document, std::string_view lineEnd);

// The file forms. A file that does not exist reads as an empty document; any other failure to
// read (also anything but a regular file, or above otv::kSmallFileLimit) throws otv::TFileError.
// The write replaces the file atomically.
TIniDocument ReadIniFile(const std::filesystem::path& path);
void WriteIniFile(const std::filesystem::path& path, const TIniDocument& document,
                  std::string_view lineEnd);
// The text WriteIni would write, for comparing with what a file already holds.
std::string IniText(const TIniDocument& document, std::string_view lineEnd);

}  // namespace ostrogar
