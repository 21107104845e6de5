#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Conversion between code page 1250 (the character files, the maneuver catalogue) and the UTF-8
// text used inside the programs. Every byte string survives a round trip unchanged: the five
// bytes that the code page leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98) stand for the C1
// control characters of the same number.
namespace otv {

// Both directions take one allocation per text: the length of the result is known, or bounded,
// before it is written.
std::string Cp1250ToUtf8(std::string_view bytes);
// The same, appended to `out`, so that many texts can share one buffer.
void AppendAsUtf8(std::string& out, std::string_view bytes);

// The UTF-8 form of each of the 256 bytes, so that a text is converted by one look-up per byte.
struct TUtf8Form {
  std::array<char, 3> bytes{};
  std::uint8_t length = 0;
};
using TUtf8Forms = std::array<TUtf8Form, 256>;
constexpr TUtf8Form Utf8FormOf(char32_t codePoint) {
  TUtf8Form form;
  if (codePoint < 0x80) {
    form.bytes = {static_cast<char>(codePoint), 0, 0};
    form.length = 1;
  } else if (codePoint < 0x800) {
    form.bytes = {static_cast<char>(0xC0 | (codePoint >> 6)),
                  static_cast<char>(0x80 | (codePoint & 0x3F)), 0};
    form.length = 2;
  } else {
    form.bytes = {static_cast<char>(0xE0 | (codePoint >> 12)),
                  static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)),
                  static_cast<char>(0x80 | (codePoint & 0x3F))};
    form.length = 3;
  }
  return form;
}
// The code page's own forms.
const TUtf8Forms& Cp1250Forms();
// Appends the form of every byte, in one allocation of the exact length.
void AppendForms(std::string& out, std::string_view bytes, const TUtf8Forms& forms);

// Empty when the text is not valid UTF-8 or holds a character the code page cannot hold.
std::optional<std::string> Utf8ToCp1250(std::string_view utf8);
// The same, appended to `out`; false (and `out` as it was) where Utf8ToCp1250 gives nothing.
bool AppendAsCp1250(std::string& out, std::string_view utf8);

bool FitsCp1250(std::string_view utf8);

// Whether one Unicode code point can be written in the code page.
bool FitsCp1250(char32_t codePoint);

// Whether the bytes are well-formed UTF-8 (no overlong form, surrogate or code point beyond
// U+10FFFF), as every conversion here reads it.
bool IsValidUtf8(std::string_view text);

}  // namespace otv

namespace otv {

// The text with the letters of the code page in lower case ("Łuk" gives "łuk"); other
// characters stay as they are.
std::string LowerCaseLetters(std::string_view utf8);

// Compares two texts without regard to letter case, Polish letters included.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// Number of bytes of the last UTF-8 character of a text (0 for an empty text).
std::size_t LastCharacterLength(std::string_view utf8);

}  // namespace otv
