#include "common/user_error.h"

#include <cerrno>
#include <cstdint>
#include <utility>

namespace otv {
namespace {

constexpr std::size_t kQuotedCharacters = 80;

// The plain form of what() for logs and tools.
constexpr TFileErrorTexts kEnglishFileErrors = {"File not found", "File access denied", "Disk full",
                                                "I/O error %d"};

std::string EnglishText(int systemError, const std::filesystem::path& path) {
  return FileErrorText(systemError, kEnglishFileErrors) + ": " + path.string();
}

std::string Replace(std::string_view pattern, std::string_view placeholder,
                    std::string_view value) {
  const auto at = pattern.find(placeholder);
  if (at == std::string_view::npos) return std::string(pattern);
  std::string text(pattern.substr(0, at));
  text += value;
  text += pattern.substr(at + placeholder.size());
  return text;
}

// Length of the UTF-8 sequence starting at `pos`, or 0 when it is malformed.
std::size_t SequenceLength(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  std::size_t length = 0;
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0 && lead >= 0xC2) length = 2;
  if ((lead & 0xF0) == 0xE0) length = 3;
  if ((lead & 0xF8) == 0xF0 && lead <= 0xF4) length = 4;
  if (length == 0 || pos + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) return 0;
  }
  // Overlong forms, surrogates and code points beyond U+10FFFF are not UTF-8 either.
  const auto second = static_cast<unsigned char>(text[pos + 1]);
  if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
      (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90)) {
    return 0;
  }
  return length;
}

// Control characters become the symbols of the Unicode block "Control Pictures".
void AppendVisible(std::string& out, std::string_view character) {
  const auto byte = static_cast<unsigned char>(character.front());
  if (character.size() == 1 && byte < 0x20) {
    const char32_t picture = 0x2400 + byte;
    out += static_cast<char>(0xE0 | (picture >> 12));
    out += static_cast<char>(0x80 | ((picture >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (picture & 0x3F));
  } else if (character.size() == 1 && byte == 0x7F) {
    out += "\u2421";
  } else {
    out += character;
  }
}

std::string Visible(std::string_view text, std::size_t limit) {
  std::string out;
  std::size_t characters = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (characters == limit) return out + "\u2026";
    const std::size_t length = SequenceLength(text, pos);
    if (length == 0) {
      out += "\uFFFD";
      ++pos;
    } else {
      AppendVisible(out, text.substr(pos, length));
      pos += length;
    }
    ++characters;
  }
  return out;
}

}  // namespace

TFileError::TFileError(int systemError, std::filesystem::path path)
    : std::runtime_error(EnglishText(systemError, path)),
      systemError_(systemError),
      path_(std::move(path)) {}

std::string FileErrorText(int systemError, const TFileErrorTexts& texts) {
  switch (systemError) {
    case ENOENT:
    case ENOTDIR:
      return std::string(texts.notFound);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return std::string(texts.accessDenied);
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return std::string(texts.diskFull);
    default:
      return Replace(texts.ioError, "%d", std::to_string(systemError));
  }
}

std::string QuotedForMessage(std::string_view text) {
  return Visible(text, kQuotedCharacters);
}

std::string PathForMessage(const std::filesystem::path& path) {
  return Visible(path.native(), std::string::npos);
}

}  // namespace otv
