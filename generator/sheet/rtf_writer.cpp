#include "generator/sheet/rtf_writer.h"

#include "common/cp1250.h"
#include "common/utf8.h"

namespace ostrogar {
namespace {

constexpr std::string_view kHeader =
    "{\\rtf1\\ansi\\ansicpg1250\\deff0"
    "{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset238 Courier New;}}\r\n"
    "\\viewkind4\\uc1\\pard\\f0\\fs20\r\n";

// A broken sequence gives U+FFFD for its first byte, and the text goes on after that byte.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  if (const auto code = otv::DecodeUtf8(text, at)) return *code;
  ++at;
  return U'\uFFFD';
}

void AppendHexByte(std::string& out, unsigned char byte) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  out += "\\'";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0x0F];
}

// \uN takes a signed 16-bit number; characters beyond the basic plane go as a surrogate pair.
void AppendUnicode(std::string& out, char32_t code) {
  const auto unit = [&out](std::uint32_t value) {
    out +=
        "\\u" + std::to_string(static_cast<std::int16_t>(static_cast<std::uint16_t>(value))) + "?";
  };
  if (code < 0x10000) {
    unit(code);
  } else {
    const std::uint32_t offset = code - 0x10000;
    unit(0xD800 + (offset >> 10));
    unit(0xDC00 + (offset & 0x3FF));
  }
}

// Plain ASCII stays as it is (but the three characters RTF reserves); letters of the code page
// go as their code page byte, anything else as a Unicode escape with "?" for older readers.
void AppendEscaped(std::string& out, std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = at;
    const char32_t code = NextCodePoint(text, at);
    if (code == U'\\' || code == U'{' || code == U'}') {
      out += '\\';
      out += static_cast<char>(code);
    } else if (code == U'\t') {
      out += "\\tab ";
    } else if (code >= 0x20 && code < 0x7F) {
      out += static_cast<char>(code);
    } else if (code < 0x20 || code == 0x7F) {
      AppendHexByte(out, static_cast<unsigned char>(code));
    } else if (const auto byte = otv::Utf8ToCp1250(text.substr(start, at - start));
               byte && byte->size() == 1 && code >= 0xA0) {
      AppendHexByte(out, static_cast<unsigned char>((*byte)[0]));
    } else {
      AppendUnicode(out, code);
    }
  }
}

}  // namespace

std::string RtfDocument(const TStyledText& text) {
  std::string out(kHeader);
  for (const TStyledLine& line : text) {
    for (const TStyledRun& run : line) {
      out += run.bold ? "{\\b" : "{\\b0";
      out += "\\fs" + std::to_string(2 * run.pointSize) + ' ';
      AppendEscaped(out, run.text);
      out += '}';
    }
    out += "\\par\r\n";
  }
  out += "}\r\n";
  return out;
}

}  // namespace ostrogar
