/*
 * Converts between field texts and numbers: text is parsed as UTF-8 within the int32 range, and
 * numbers are written in decimal.
 */
#include "generator/model/conversion.h"

#include "common/integer_text.h"

namespace ostrogar {

std::int32_t StrToInt(std::string_view text) {
  return static_cast<std::int32_t>(
      otv::IntegerOf(text, otv::kRangeOf<std::int32_t>, otv::TTextCode::Utf8));
}

std::string IntToStr(std::int64_t value) {
  return std::to_string(value);
}

}  // namespace ostrogar
