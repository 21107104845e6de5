#pragma once

#include <cstddef>
#include <string_view>

namespace ostrogar {

// The access letter of a caption ("Zapi&sz": Alt+S): the character after a single "&", in lower
// case, Polish capitals included; 0 when the caption has none ("&&" shows an "&").
constexpr char32_t AccessLetter(std::string_view caption);

namespace access_letter_detail {

// The code point that starts at `at` in UTF-8 text, and where the next one starts.
constexpr char32_t Decode(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(at);
  std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (at + length > text.size()) length = text.size() - at;
  char32_t point = length == 1 ? lead : lead & (0x3Fu >> (length - 1));
  for (std::size_t i = 1; i < length; ++i)
    point = (point << 6) | (byte(at + i) & 0x3Fu);
  at += length;
  return point;
}

constexpr char32_t LowerCase(char32_t letter) {
  if (letter >= U'A' && letter <= U'Z') return letter + (U'a' - U'A');
  constexpr char32_t kPolishCapitals[][2] = {{U'Ą', U'ą'}, {U'Ć', U'ć'}, {U'Ę', U'ę'},
                                             {U'Ł', U'ł'}, {U'Ń', U'ń'}, {U'Ó', U'ó'},
                                             {U'Ś', U'ś'}, {U'Ź', U'ź'}, {U'Ż', U'ż'}};
  for (const auto& [capital, small] : kPolishCapitals) {
    if (letter == capital) return small;
  }
  return letter;
}

}  // namespace access_letter_detail

constexpr char32_t AccessLetter(std::string_view caption) {
  for (std::size_t at = 0; at + 1 < caption.size(); ++at) {
    if (caption[at] != '&') continue;
    if (caption[at + 1] == '&') {
      ++at;
      continue;
    }
    std::size_t next = at + 1;
    return access_letter_detail::LowerCase(access_letter_detail::Decode(caption, next));
  }
  return 0;
}

}  // namespace ostrogar
