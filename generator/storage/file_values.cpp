/*
 * Turns the flag text of a character file into a bool and back: ParseFileFlag accepts True or
 * False in any letter case or any integer, and FlagText writes true as -1.
 */
#include "generator/storage/file_values.h"

#include "common/integer_text.h"
#include "common/text_lines.h"
#include "common/user_error.h"

namespace ostrogar {
namespace {

// Only the letters of `text` are lowered, so `word` must be given in lowercase; "TRUE" matches
// "true", and a length mismatch fails at once.
bool EqualsWord(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower != word[i]) return false;
  }
  return true;
}

}  // namespace

bool ParseFileFlag(std::string_view line) {
  const std::string_view word = otv::TrimBlanks(line);
  if (EqualsWord(word, "true")) return true;
  if (EqualsWord(word, "false")) return false;
  // Any integer in the int64 range is taken, so "1", "-1" and "5" read as true and only zero as
  // false.
  const auto value = otv::ParseInteger(word, otv::kRangeOf<std::int64_t>);
  if (!value) {
    // The message quotes the untrimmed line, read as code page 1250.
    throw otv::TUserError(otv::QuotedText(line, otv::TTextCode::Cp1250) +
                          " nie jest poprawną wartością logiczną");
  }
  return *value != 0;
}

std::string FlagText(bool flag) {
  return flag ? "-1" : "0";
}

}  // namespace ostrogar
