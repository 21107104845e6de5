#include "generator/storage/ini_document.h"

#include <cerrno>
#include <sstream>

#include "common/atomic_file.h"
#include "common/outside_file.h"
#include "common/text_lines.h"
#include "common/user_error.h"

namespace ostrogar {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

char AsciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

// What one line of the document is.
struct TIniLine {
  enum class TKind { Other, Section, Key } kind = TKind::Other;
  std::string_view name;   // of the section or the key
  std::string_view value;  // of the key
};

TIniLine Classify(std::string_view line) {
  const std::string_view text = otv::TrimBlanks(line);
  if (text.empty() || text.front() == ';' || text.front() == '#') return {};
  if (text.front() == '[') {
    const std::string_view inside = text.substr(1, text.find(']') - 1);
    return {TIniLine::TKind::Section, otv::TrimBlanks(inside), {}};
  }
  const auto equals = text.find('=');
  if (equals == std::string_view::npos || equals == 0) return {};
  return {TIniLine::TKind::Key, otv::TrimBlanks(text.substr(0, equals)),
          otv::TrimBlanks(text.substr(equals + 1))};
}

std::string KeyLine(std::string_view key, std::string_view value) {
  return std::string(key) + "=" + std::string(value);
}

}  // namespace

std::optional<std::string> TIniDocument::Value(std::string_view section,
                                               std::string_view key) const {
  bool inSection = false;
  for (const std::string& line : lines_) {
    const TIniLine parsed = Classify(line);
    if (parsed.kind == TIniLine::TKind::Section) {
      inSection = SameName(parsed.name, section);
    } else if (inSection && parsed.kind == TIniLine::TKind::Key && SameName(parsed.name, key)) {
      return std::string(parsed.value);
    }
  }
  return std::nullopt;
}

void TIniDocument::SetValue(std::string_view section, std::string_view key,
                            std::string_view value) {
  bool inSection = false;
  std::optional<std::size_t> endOfSection;  // after its last key or its header
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const TIniLine parsed = Classify(lines_[i]);
    if (parsed.kind == TIniLine::TKind::Section) {
      if (endOfSection) break;  // a later section of the same name is never read
      inSection = SameName(parsed.name, section);
      if (inSection) endOfSection = i + 1;
    } else if (inSection && parsed.kind == TIniLine::TKind::Key) {
      if (SameName(parsed.name, key)) {
        lines_[i] = KeyLine(parsed.name, value);
        return;
      }
      endOfSection = i + 1;
    }
  }
  if (endOfSection) {
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*endOfSection), KeyLine(key, value));
    return;
  }
  std::string header(1, '[');
  header.append(section).push_back(']');
  lines_.push_back(std::move(header));
  lines_.push_back(KeyLine(key, value));
}

TIniDocument ReadIni(std::istream& in) {
  return ReadIni(otv::ReadWholeStream(in));
}

TIniDocument ReadIni(std::string_view text) {
  otv::TLineSplitter splitter(text);
  std::vector<std::string> lines;
  while (auto line = splitter.Next())
    lines.emplace_back(*line);
  // An editor that adds its mark to a file that already has one leaves several. All of them go:
  // with one left, the first line would read differently once the program writes it back.
  while (!lines.empty() && lines.front().starts_with(kByteOrderMark)) {
    lines.front().erase(0, kByteOrderMark.size());
  }
  return TIniDocument(std::move(lines));
}

void WriteIni(std::ostream& out, const TIniDocument& document, std::string_view lineEnd) {
  for (const std::string& line : document.Lines()) {
    out << line << lineEnd;
  }
  out.flush();
  if (!out) throw otv::TFileError(EIO, {});
}

std::string IniText(const TIniDocument& document, std::string_view lineEnd) {
  std::ostringstream text;
  WriteIni(text, document, lineEnd);
  return std::move(text).str();
}

TIniDocument ReadIniFile(const std::filesystem::path& path) {
  std::string bytes;
  try {
    bytes = otv::ReadWholeFile(path, otv::kSmallFileLimit);
  } catch (const otv::TFileError& error) {
    // Nothing to read, also where a file stands in place of a folder: a write says what is wrong.
    if (error.SystemError() == ENOENT || error.SystemError() == ENOTDIR) return {};
    throw;
  }
  return ReadIni(bytes);
}

void WriteIniFile(const std::filesystem::path& path, const TIniDocument& document,
                  std::string_view lineEnd) {
  otv::WriteFileAtomically(path, IniText(document, lineEnd));
}

}  // namespace ostrogar
