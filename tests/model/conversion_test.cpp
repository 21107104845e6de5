/*
 * Tests StrToInt and TCounter. StrToInt takes only whole decimal text with an optional sign that
 * fits in 32 bits. Any other text throws TUserError with a Polish message quoting it, and the
 * quote is shortened and its control characters made visible. TCounter wraps around like a 32-bit
 * integer.
 */
#include "generator/model/conversion.h"

#include <gtest/gtest.h>

#include "generator/model/counter.h"

namespace ostrogar {
namespace {

TEST(Conversion, ReadsWholeDecimalIntegers) {
  const struct {
    const char* text;
    std::int32_t value;
  } cases[] = {{"0", 0},
               {"26", 26},
               {"-7", -7},
               {"+5", 5},
               {"2147483647", 2147483647},
               {"-2147483648", -2147483647 - 1}};
  for (const auto& c : cases)
    EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
}

TEST(Conversion, RefusesAnythingElseWithThePolishMessage) {
  // Refuses whitespace on either side, trailing letters, decimals, one past the maximum, doubled
  // or detached signs, and hexadecimal.
  for (const char* text : {"", "abc", "1a", "12abc", " 12", "12 ", "1.5", "2147483648", "+-3", "- 3", "0x10"}) {
    try {
      StrToInt(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const TUserError& error) {
      EXPECT_EQ(error.what(), "'" + std::string(text) + "' nie jest poprawną wartością całkowitą");
    }
  }
}

TEST(Conversion, TheMessageQuotesAtMost80CharactersWithControlCharactersShown) {
  const struct {
    std::string text;
    std::string quoted;
  } cases[] = {
      {std::string(50'000'000, '9') + "x", std::string(80, '9') + "\u2026"},
      {std::string("12\0"
                   "34",
                   5),
       "12\u240034"},
      {"1\r\n", "1\u240d\u240a"},
  };
  for (const auto& c : cases) {
    try {
      StrToInt(c.text);
      ADD_FAILURE() << "accepted " << c.quoted;
    } catch (const TUserError& error) {
      EXPECT_EQ(error.what(), "'" + c.quoted + "' nie jest poprawną wartością całkowitą");
    }
  }
}

// Adding 1 to the largest value gives the smallest, and subtracting 1 comes back.
TEST(Counter, WrapsAroundLikeA32BitInteger) {
  TCounter counter = 2147483647;
  counter += 1;
  EXPECT_EQ(counter, -2147483647 - 1);
  counter -= 1;
  EXPECT_EQ(counter, 2147483647);
}

}  // namespace
}  // namespace ostrogar
