#include "common/integer_text.h"

#include <charconv>
#include <string>

#include "common/cp1250.h"
#include "common/text_lines.h"
#include "common/user_error.h"

namespace otv {

namespace {

// The one grammar of a whole number, for both kinds: from_chars alone would take "12abc" as 12
// and refuse "+5".
template <class TInteger>
std::optional<TInteger> FromDecimal(std::string_view text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  TInteger value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::int64_t> ParseInteger(std::string_view text, TIntegerRange range) {
  const std::optional<std::int64_t> value = FromDecimal<std::int64_t>(text);
  if (!value || *value < range.low || *value > range.high) return std::nullopt;
  return value;
}

std::optional<std::uint64_t> ParseUnsignedInteger(std::string_view text) {
  return FromDecimal<std::uint64_t>(text);
}

std::int64_t IntegerOf(std::string_view text, TIntegerRange range, TTextCode code) {
  const std::optional<std::int64_t> value = ParseInteger(text, range);
  if (!value) ThrowNotAnInteger(text, code);
  return *value;
}

std::int64_t IntegerOfFileLine(std::string_view line, TIntegerRange range) {
  const std::optional<std::int64_t> value = ParseInteger(TrimBlanks(line), range);
  if (!value) ThrowNotAnInteger(line, TTextCode::Cp1250);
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
