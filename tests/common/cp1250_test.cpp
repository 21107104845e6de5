#include "common/cp1250.h"

#include <gtest/gtest.h>

#include <string>

namespace otv {
namespace {

TEST(Cp1250, EveryByteSurvivesARoundTrip) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::string original(1, static_cast<char>(byte));
    const auto back = Utf8ToCp1250(Cp1250ToUtf8(original));
    ASSERT_TRUE(back.has_value()) << "byte " << byte;
    EXPECT_EQ(*back, original) << "byte " << byte;
  }
}

TEST(Cp1250, AllBytesInOneStringSurviveARoundTrip) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte)
    all += static_cast<char>(byte);
  EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(all)), all);
}

TEST(Cp1250, PolishLettersAndUndefinedBytesMapToTheirCodePoints) {
  struct Case {
    unsigned char byte;
    const char* utf8;
  };
  const Case cases[] = {
      {0xB3, "ł"},        {0xA3, "Ł"},        {0xB9, "ą"},        {0xA5, "Ą"},
      {0xEA, "ę"},        {0xE6, "ć"},        {0x9C, "ś"},        {0x9F, "ź"},
      {0xBF, "ż"},        {0xF1, "ń"},        {0xF3, "ó"},        {0x80, "€"},
      {0x81, "\xC2\x81"}, {0x83, "\xC2\x83"}, {0x88, "\xC2\x88"}, {0x90, "\xC2\x90"},
      {0x98, "\xC2\x98"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp1250ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8)
        << "byte " << int{c.byte};
  }
}

// Together with the round trip of every byte: no other code point is taken for one of them.
TEST(Cp1250, WritesExactlyTheCodePointsOfItsBytes) {
  int writable = 0;
  for (char32_t cp = 0; cp < 0x3000; ++cp)
    writable += FitsCp1250(cp) ? 1 : 0;
  EXPECT_EQ(writable, 256);
}

TEST(Cp1250, AppendsToTheTextThere) {
  std::string text = "Zbroja: ";
  AppendAsUtf8(text, "\xA3uk \x80");
  EXPECT_EQ(text, "Zbroja: Łuk €");
}

// Short texts are written into room for the longest forms and long ones measured first: both
// give the same text, around the length where one gives way to the other.
TEST(Cp1250, ShortAndLongTextsConvertAlike) {
  const std::string piece =
      "Ci\xEA"
      "cie z p\xF3\xB3obrotu \x80\x81";
  const std::string pieceUtf8 = "Cięcie z półobrotu €\xC2\x81";
  for (const std::size_t copies : {0u, 1u, 195u, 196u, 400u}) {
    std::string bytes;
    std::string expected = ">";
    for (std::size_t i = 0; i < copies; ++i) {
      bytes += piece;
      expected += pieceUtf8;
    }
    std::string text = ">";
    AppendAsUtf8(text, bytes);
    EXPECT_EQ(text, expected) << copies << " copies";
  }
}

TEST(Cp1250, RefusesTextItCannotHold) {
  EXPECT_TRUE(FitsCp1250("Zażółć gęślą jaźń"));
  EXPECT_FALSE(FitsCp1250("Привет"));
  EXPECT_FALSE(FitsCp1250("\xF0\x9F\x98\x80"));  // an emoji
  EXPECT_FALSE(FitsCp1250("\xC3"));              // cut-off UTF-8
  EXPECT_FALSE(FitsCp1250("\xC0\xAF"));          // overlong form
  EXPECT_FALSE(FitsCp1250(U'ß' + 1));            // U+00E0 à is not in the code page
  EXPECT_TRUE(FitsCp1250(U'ł'));

  // A text appended half way is taken back.
  std::string bytes = "ab";
  EXPECT_TRUE(AppendAsCp1250(bytes, "ł"));
  EXPECT_FALSE(AppendAsCp1250(bytes, "łП"));
  EXPECT_EQ(bytes, "ab\xB3");
}

TEST(Cp1250, ComparesPolishLettersWithoutRegardToCase) {
  EXPECT_TRUE(EqualIgnoringCase("Łuk", "łuk"));
  EXPECT_TRUE(EqualIgnoringCase("ŻÓŁW ŹRÓDŁA ŚĆ Ń Ą Ę", "żółw źródła ść ń ą ę"));
  EXPECT_TRUE(EqualIgnoringCase("KNEBEL", "knebel"));
  EXPECT_FALSE(EqualIgnoringCase("łuk", "luk"));
  EXPECT_FALSE(EqualIgnoringCase("Knebel", "Knebel "));
}

}  // namespace
}  // namespace otv
