/*
 * Tests that LayOutStyledText sets styled lines on monospace pages. The longest line fixes one
 * size for the text, chosen to fit inside the margins; runs keep their sizes and weights; headings
 * never end a page; and each page ends with the name and "Strona i z n". Input is built with the
 * Plain and Heading helpers or from a rendered sheet through StyledSheet, and it is measured with
 * TFixedMeasure. Body strips the two footer texts so the checks see only the text.
 */
#include "generator/sheet/text_pages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "generator/sheet/sheet_renderer.h"
#include "generator/sheet/styled_runs.h"
#include "tests/sheet/fixed_measure.h"
#include "tests/sheet/sheet_characters.h"

namespace ostrogar {
namespace {

using testing::TFixedMeasure;

// The margin checks below compare against the printable area of the default page format.
const TPaperRect kPrintable = TPageFormat{}.Printable();

TStyledLine Plain(const std::string& text) {
  return {{text, false, kNormalPointSize}};
}

TStyledLine Heading(const std::string& text) {
  return {{text, true, kNormalPointSize}};
}

// The texts of a page above its footer, the last two texts.
std::vector<TPaperText> Body(const TPaperPage& page) {
  // Expects each page to carry at least the two footer texts.
  return {page.texts.begin(), page.texts.end() - 2};
}

TEST(TextPages, TheLongestLineSetsTheSizeWithinTheMargins) {
  struct TCase {
    std::size_t longest;  // characters
    double points;
  };
  // The test takes each character at one point as 0.6 points wide. If the printable width were
  // 480, for example, 800 such characters would fill it, and an 80-character line would get 10
  // points.
  const double fills = kPrintable.width / 0.6;  // characters of one point that fill the width
  // The cases are: 40 characters, which come out at 12 points; 80 and 100 characters, at exactly
  // the size that fills the width; and 300 characters, which stop at the smallest printed size and
  // are broken.
  for (const TCase& sized : {TCase{40, 12}, TCase{80, fills / 80}, TCase{100, fills / 100},
                             TCase{300, kSmallestPrintedPoints}}) {
    SCOPED_TRACE(sized.longest);
    // The line is exactly sized.longest characters long and ends in " end", so the check on the
    // joined text below can see whether its tail is lost.
    const std::string longest = std::string(sized.longest - 4, 'x') + " end";
    const TStyledText text = {Plain("krótka"), {{longest, false, 10}}, Plain("ąę")};
    const TPaperPages pages = LayOutStyledText(text, "Borgil", TFixedMeasure());
    ASSERT_EQ(pages.pages.size(), 1u);
    std::string all;
    for (const TPaperText& piece : Body(pages.pages[0])) {
      EXPECT_NEAR(piece.font.points, sized.points, 1e-9);
      EXPECT_EQ(piece.font.face, TTypeface::Mono);
      EXPECT_GE(piece.x, kPrintable.x);
      EXPECT_LE(piece.x + TFixedMeasure().Width(piece.text, piece.font), kPrintable.Right() + 1e-9);
      all += piece.text;
    }
    // A line too long even at the smallest size is broken, nothing lost.
    EXPECT_EQ(all, "krótka" + longest + "ąę");
    // Three lines give three body texts. At the smallest size the long line is split into three
    // pieces, for five in all.
    EXPECT_EQ(Body(pages.pages[0]).size(), sized.points == kSmallestPrintedPoints ? 5u : 3u);
  }
}

TEST(TextPages, RunsKeepTheirSizesAndWeightsRelativeToTheFirst) {
  // The title run is 12 points and bold, and the second line has a normal run and a bold run, both
  // at 10 points.
  const TStyledText text = {{{"tytuł", true, 12}}, {{"a ", false, 10}, {"b", true, 10}}};
  const TPaperPages pages = LayOutStyledText(text, "", TFixedMeasure());
  const std::vector<TPaperText> body = Body(pages.pages.at(0));
  ASSERT_EQ(body.size(), 3u);
  EXPECT_EQ(body[0].font, (TPaperFont{TTypeface::Mono, 12, true}));
  EXPECT_EQ(body[1].font, (TPaperFont{TTypeface::Mono, 10, false}));
  EXPECT_EQ(body[2].font, (TPaperFont{TTypeface::Mono, 10, true}));
  // The bold run starts where "a " ends and shares its baseline, so runs of one line are set side
  // by side.
  EXPECT_EQ(body[2].x, body[1].x + TFixedMeasure().Width("a ", body[1].font));
  EXPECT_EQ(body[1].baseline, body[2].baseline);
  EXPECT_GT(body[1].baseline, body[0].baseline);
}

// Wherever the heading falls, it never ends a page: it goes on with the line under it, across
// an empty line and a second heading too.
TEST(TextPages, AHeadingIsNeverTheLastLineOfAPage) {
  // perPage estimates the lines per page at the largest size with 1.2 spacing. before sweeps from
  // 8 lines under that to 2 over, so the heading block lands on each position around a page end.
  const double lineSpacing = 1.2 * kLargestPrintedPoints;
  const auto perPage = static_cast<int>(kPrintable.height / lineSpacing);
  for (int before = perPage - 8; before <= perPage + 2; ++before) {
    SCOPED_TRACE(before);
    TStyledText text;
    for (int i = 0; i < before; ++i)
      text.push_back(Plain("wiersz " + std::to_string(i)));
    text.push_back(Heading("Cechy i Umiejętności"));
    // Empty lines go between the two headings and before the row, so a break could fall on an
    // empty line or on a second heading.
    text.push_back({});
    text.push_back(Heading(" Cechy Ciała"));
    text.push_back({});
    text.push_back(Plain(" Kondycja: 3"));
    const TPaperPages pages = LayOutStyledText(text, "Borgil", TFixedMeasure());
    for (const TPaperPage& page : pages.pages) {
      const std::vector<TPaperText> body = Body(page);
      ASSERT_FALSE(body.empty());
      // Only headings are bold here, so a bold last text would mean a page ended on a heading.
      EXPECT_FALSE(body.back().font.bold) << body.back().text;
      EXPECT_FALSE(body.front().text.empty());  // no page starts with an empty line
    }
    const std::vector<TPaperText> last = Body(pages.pages.back());
    EXPECT_EQ(last.back().text, " Kondycja: 3");
  }
}

TEST(TextPages, EveryPageEndsInTheNameAndItsNumber) {
  testing::TRuledSheet sheet;
  testing::BuildRichCharacter(sheet);
  TSheetLines lines = RenderSheet(sheet, TSheetLayout::Card, testing::kStamp);
  // Sixty extra plain lines make the card run onto at least two pages.
  for (int i = 0; i < 60; ++i)
    lines.push_back({"Dług: 40 złotych monet.", TLineStyle::Plain});
  const TPaperPages pages = LayOutStyledText(StyledSheet(lines), "Borgil", TFixedMeasure());
  const std::size_t count = pages.pages.size();
  ASSERT_GE(count, 2u);
  for (std::size_t i = 0; i < count; ++i) {
    const std::vector<TPaperText>& texts = pages.pages[i].texts;
    EXPECT_EQ(texts.at(texts.size() - 2).text, "Borgil");
    EXPECT_EQ(texts.back().text, "Strona " + std::to_string(i + 1) + " z " + std::to_string(count));
    EXPECT_LE(texts.back().baseline, kPrintable.Bottom());
    // The footer stands below the last line of the sheet.
    EXPECT_GT(texts.back().baseline, Body(pages.pages[i]).back().baseline);
  }
}

}  // namespace
}  // namespace ostrogar
