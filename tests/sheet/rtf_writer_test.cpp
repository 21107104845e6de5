/*
 * Tests RtfDocument. It must open a code page 1250 document with a Central European font entry and
 * escape Polish letters as code page bytes. It must keep the file ASCII with balanced groups. Read
 * back with ReadRtf, it must give exactly the styled lines it was given, for crafted edge cases
 * and for a whole rendered sheet.
 */
#include "generator/sheet/rtf_writer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "generator/sheet/sheet_renderer.h"
#include "tests/sheet/rtf_reader.h"
#include "tests/sheet/sheet_characters.h"

namespace ostrogar {
namespace {

using testing::ReadRtf;

// Braces balance, no group closes the document early, and the file is plain ASCII.
void ExpectWellFormed(const std::string& rtf) {
  int depth = 0;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    ASSERT_LT(static_cast<unsigned char>(rtf[i]), 0x80) << "byte " << i;
    // A backslash escapes the byte after it, so an escaped brace is not counted.
    if (rtf[i] == '\\') {
      ++i;
    } else if (rtf[i] == '{') {
      ++depth;
    } else if (rtf[i] == '}') {
      // Depth may reach zero only at the very end, with nothing but line breaks after it;
      // otherwise the outer group would not enclose everything.
      --depth;
      ASSERT_TRUE(depth > 0 || rtf.find_first_not_of("\r\n", i + 1) == std::string::npos)
          << "document closed early at byte " << i;
    }
  }
  EXPECT_EQ(depth, 0);
}

TEST(RtfWriter, StartsACodePage1250DocumentWithTheCentralEuropeanFont) {
  const std::string rtf = RtfDocument({{{"Ostrogar", false, 10}}});
  EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi\\ansicpg1250")) << rtf;
  EXPECT_NE(rtf.find("\\fcharset238 Courier New;"), std::string::npos) << rtf;
  ExpectWellFormed(rtf);
}

TEST(RtfWriter, EscapesPolishLettersByTheirCodePageByte) {
  const std::string rtf = RtfDocument({{{"Żółć", false, 10}}});
  EXPECT_NE(rtf.find("\\'af\\'f3\\'b3\\'e6"), std::string::npos) << rtf;
}

TEST(RtfWriter, ReadsBackTextBoldAndSizes) {
  // The cases cover an empty line, literal braces and backslashes, a size of 1, a tab, symbols
  // beyond ASCII, a character beyond U+FFFF that needs a surrogate pair, and text that looks like
  // control words and must stay text.
  const TStyledText cases[] = {
      {{{"Ostrogar: Tarvenia - Kadrelin", true, 12}}, {}, {{"Postać", true, 10}}},
      {{{"{klamry} i \\ukośnik\\", false, 10}, {" gruby", true, 13}}},
      {{{"Śćźż ŚĆŹŻ ąęłńó", false, 1}}, {{"tab\tyen¥ euro€ ", false, 10}}},
      {{{"poza stroną: 龍 i 🐉", true, 10}}},
      {{{"\\par \\b1 {\\*\\x} }{", false, 10}}},
  };
  for (const TStyledText& text : cases) {
    const std::string rtf = RtfDocument(text);
    ExpectWellFormed(rtf);
    EXPECT_EQ(ReadRtf(rtf), text) << rtf;
  }
}

TEST(RtfWriter, WholeSheetReadsBackLineForLine) {
  testing::TRuledSheet sheet;
  testing::BuildRichCharacter(sheet);
  const TStyledText styled =
      StyledSheet(RenderSheet(sheet, TSheetLayout::Card, testing::kStamp), 11);
  const std::string rtf = RtfDocument(styled);
  ExpectWellFormed(rtf);
  EXPECT_EQ(ReadRtf(rtf), styled);
}

}  // namespace
}  // namespace ostrogar
