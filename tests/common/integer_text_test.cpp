/*
 * Checks the integer parsers. ParseInteger accepts only whole decimal text with at most one
 * leading sign and leading zeros, inside a signed range. ParseUnsignedInteger covers the full
 * 64-bit unsigned range. IntegerOf throws a TUserError that quotes the text, decoded as UTF-8 or
 * CP1250 as the caller says. IntegerOfFileLine trims blanks before parsing but quotes the
 * untrimmed line. Blanks, tabs, CR, NUL, hex, fractions and doubled signs all fail, and so does
 * one step past either end of the range.
 */
#include "common/integer_text.h"

#include <gtest/gtest.h>

#include <string>

#include "common/user_error.h"

namespace otv {
namespace {

// The 16-bit range puts the edges at 32767 and -32768, so 32768 and -32769 test one step past each
// end.
constexpr TIntegerRange kInt16 = kRangeOf<std::int16_t>;
// The 64-bit range tests the top edge: INT64_MAX passes and the next number, 9223372036854775808,
// must fail instead of wrapping.
constexpr TIntegerRange kInt64 = kRangeOf<std::int64_t>;

TEST(ParseInteger, ReadsWholeDecimalNumbersWithinTheRange) {
  const struct {
    std::string text;
    TIntegerRange range;
    std::optional<std::int64_t> value;
  } cases[] = {
      {"0", kInt16, 0},
      {"-7", kInt16, -7},
      {" 12", kInt16, std::nullopt},
      {"12 ", kInt16, std::nullopt},
      {"\t12", kInt16, std::nullopt},
      {"12abc", kInt16, std::nullopt},
      {"+5", kInt16, 5},
      {"007", kInt16, 7},
      {"32767", kInt16, 32767},
      {"-32768", kInt16, -32768},
      {"32768", kInt16, std::nullopt},
      {"-32769", kInt16, std::nullopt},
      {"9223372036854775807", kInt64, INT64_MAX},
      {"9223372036854775808", kInt64, std::nullopt},
      {"", kInt64, std::nullopt},
      {" ", kInt64, std::nullopt},
      {"+", kInt64, std::nullopt},
      {"-", kInt64, std::nullopt},
      {"+-3", kInt64, std::nullopt},
      {"--3", kInt64, std::nullopt},
      {"- 3", kInt64, std::nullopt},
      {"1a", kInt64, std::nullopt},
      {"1.5", kInt64, std::nullopt},
      {"0x10", kInt64, std::nullopt},
      {"1 2", kInt64, std::nullopt},
      {"1\r", kInt64, std::nullopt},
      {std::string("1\0", 2), kInt64, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ParseInteger(c.text, c.range), c.value) << "'" << c.text << "'";
}

TEST(ParseUnsignedInteger, ReadsTheWholeUnsignedRangeAndNothingElse) {
  const struct {
    std::string text;
    std::optional<std::uint64_t> value;
  } cases[] = {
      {"0", 0},
      {"18446744073709551615", UINT64_MAX},
      {"18446744073709551616", std::nullopt},
      {"-1", std::nullopt},
      {" 1", std::nullopt},
      {"1x", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ParseUnsignedInteger(c.text), c.value) << "'" << c.text << "'";
}

// Turns both outcomes into one string: the thrown TUserError's text, or "accepted" when IntegerOf
// returns. A test can then compare a single value.
std::string MessageOf(std::string_view text, TTextCode code) {
  try {
    IntegerOf(text, kInt64, code);
  } catch (const TUserError& error) {
    return error.what();
  }
  return "accepted";
}

// The programs' own texts are UTF-8; a file's line is code page 1250, where B3 is "ł".
TEST(IntegerOf, TheMessageQuotesTheTextInItsOwnCode) {
  const std::string suffix = "' nie jest poprawną wartością całkowitą";
  EXPECT_EQ(MessageOf("ł", TTextCode::Utf8), "'ł" + suffix);
  EXPECT_EQ(MessageOf("\xB3", TTextCode::Cp1250), "'ł" + suffix);
  // A lone 0xB3 byte is not valid UTF-8, so under the UTF-8 code it is shown as U+FFFD.
  EXPECT_EQ(MessageOf("\xB3", TTextCode::Utf8), "'\uFFFD" + suffix);
  // A million-and-one-byte line: the message quotes only its first 80 characters and then an
  // ellipsis, so the message stays short whatever the line's length.
  const std::string longLine = std::string(1'000'000, '\xB3') + "x";
  std::string shown;
  for (int i = 0; i < 80; ++i)
    shown += "ł";
  EXPECT_EQ(MessageOf(longLine, TTextCode::Cp1250), "'" + shown + "…" + suffix);
  // IntegerOf trims nothing, so the quote keeps the leading blank.
  EXPECT_EQ(MessageOf(" 12", TTextCode::Cp1250), "' 12" + suffix);
  EXPECT_EQ(MessageOf("12abc", TTextCode::Utf8), "'12abc" + suffix);
  // Empty text still fails, and gives an empty quote.
  EXPECT_EQ(MessageOf("", TTextCode::Utf8), "'" + suffix);
}

// A hand-edited file's line may hold blanks around its number; the message shows the line whole.
TEST(IntegerOfFileLine, LeavesOutTheLinesBlanksAndQuotesTheWholeLine) {
  // Spaces and tabs on both sides are trimmed before parsing.
  EXPECT_EQ(IntegerOfFileLine(" \t12 ", kInt16), 12);
  EXPECT_EQ(IntegerOfFileLine("+5", kInt16), 5);
  try {
    // The quote shows the line untrimmed, and its 0xB3 byte is read as CP1250.
    IntegerOfFileLine(" 1\xB3 ", kInt16);
    ADD_FAILURE() << "accepted";
  } catch (const TUserError& error) {
    EXPECT_STREQ(error.what(), "' 1ł ' nie jest poprawną wartością całkowitą");
  }
}

}  // namespace
}  // namespace otv
