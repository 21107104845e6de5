#include "common/integer_text.h"

#include <charconv>
#include <string>

#include "common/cp1250.h"
#include "common/text_lines.h"
#include "common/user_error.h"

namespace otv {

std::optional<std::int64_t> ParseInteger(std::string_view text, TIntegerRange range) {
  std::string_view digits = TrimBlanks(text);
  if (!digits.empty() && digits.front() == '+') {
    digits.remove_prefix(1);
    if (!digits.empty() && digits.front() == '-') return std::nullopt;
  }
  std::int64_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  if (digits.empty() || error != std::errc{} || stop != end) return std::nullopt;
  if (value < range.low || value > range.high) return std::nullopt;
  return value;
}

std::int64_t IntegerOf(std::string_view text, TIntegerRange range, TTextCode code) {
  const std::optional<std::int64_t> value = ParseInteger(text, range);
  if (!value) ThrowNotAnInteger(text, code);
  return *value;
}

// A message quotes 80 characters at most, each one byte in the code page: a line of megabytes
// is never converted whole.
constexpr std::size_t kQuotedBytes = 1024;

// Built piece by piece: GCC 12 warns falsely about "'" + std::string.
std::string QuotedText(std::string_view text, TTextCode code) {
  std::string quoted = "'";
  quoted += code == TTextCode::Cp1250 ? QuotedForMessage(Cp1250ToUtf8(text.substr(0, kQuotedBytes)))
                                      : QuotedForMessage(text);
  quoted += '\'';
  return quoted;
}

void ThrowNotAnInteger(std::string_view text, TTextCode code) {
  throw TUserError(QuotedText(text, code) + " nie jest poprawną wartością całkowitą");
}

}  // namespace otv
