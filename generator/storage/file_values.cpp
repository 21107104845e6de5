#include "generator/storage/file_values.h"

#include <charconv>

#include "common/cp1250.h"
#include "common/user_error.h"

namespace ostrogar {
namespace {

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Built piece by piece: GCC 12 warns falsely about "'" + std::string.
std::string Quoted(std::string_view line) {
  std::string quoted = "'";
  quoted += otv::QuotedForMessage(otv::Cp1250ToUtf8(line));
  quoted += '\'';
  return quoted;
}

bool ParseWhole(std::string_view line, std::int64_t& value) {
  std::string_view digits = TrimBlanks(line);
  if (!digits.empty() && digits.front() == '+') {
    digits.remove_prefix(1);
    if (!digits.empty() && digits.front() == '-') return false;
  }
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  return !digits.empty() && error == std::errc{} && stop == end;
}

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

std::int64_t ParseFileInteger(std::string_view line, std::int64_t low, std::int64_t high) {
  std::int64_t value = 0;
  if (!ParseWhole(line, value) || value < low || value > high) ThrowNotAnInteger(line);
  return value;
}

void ThrowNotAnInteger(std::string_view line) {
  throw otv::TUserError(Quoted(line) + " nie jest poprawną wartością całkowitą");
}

bool ParseFileFlag(std::string_view line) {
  const std::string_view word = TrimBlanks(line);
  if (EqualsWord(word, "true")) return true;
  if (EqualsWord(word, "false")) return false;
  std::int64_t value = 0;
  if (!ParseWhole(line, value)) {
    throw otv::TUserError(Quoted(line) + " is not a valid boolean value");
  }
  return value != 0;
}

std::string FlagText(bool flag) {
  return flag ? "-1" : "0";
}

}  // namespace ostrogar
