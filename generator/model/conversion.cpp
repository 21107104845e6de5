#include "generator/model/conversion.h"

#include <charconv>

namespace ostrogar {
namespace {

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::int32_t StrToInt(std::string_view text) {
  std::string_view digits = TrimBlanks(text);
  const bool plus = !digits.empty() && digits.front() == '+';
  if (plus) digits.remove_prefix(1);
  std::int32_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  const bool signTwice = plus && !digits.empty() && digits.front() == '-';
  if (digits.empty() || signTwice || error != std::errc{} || stop != end) {
    throw TUserError("'" + otv::QuotedForMessage(text) + "' nie jest poprawną wartością całkowitą");
  }
  return value;
}

std::string IntToStr(std::int64_t value) {
  return std::to_string(value);
}

}  // namespace ostrogar
