#pragma once

#include <cstddef>
#include <string_view>

#include "common/utf8.h"

namespace ostrogar {

// The access letter of a caption ("Zapi&sz": Alt+S): the character after a single "&", in lower
// case, Polish capitals included; 0 when the caption has none ("&&" shows an "&").
constexpr char32_t AccessLetter(std::string_view caption);

namespace access_letter_detail {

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
    return access_letter_detail::LowerCase(otv::DecodeUtf8(caption, next).value_or(0));
  }
  return 0;
}

}  // namespace ostrogar
