/*
 * Tests that laying out a described character sheet on paper pages keeps every shown value, keeps
 * all text and shapes inside the printable area with no two frames overlapping, shrinks a long
 * name before breaking it, and closes each page with a footer. Each test fills a TRuledSheet,
 * turns it into a description with DescribeSheet, and lays that out with LayOutSheet.
 * TFixedMeasure measures the text, so sizes and positions repeat from run to run. The helpers
 * flatten or inspect the resulting pages, and they measure with the same measure that the layout
 * used.
 */
#include "generator/sheet/sheet_pages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "generator/sheet/paper_text.h"
#include "generator/sheet/sheet_box_layout.h"
#include "tests/sheet/fixed_measure.h"
#include "tests/sheet/sheet_characters.h"

namespace ostrogar {
namespace {

using ::testing::Contains;
using F = TTextField;
using L = TLinesField;
using testing::TFixedMeasure;
using testing::TRuledSheet;

// Flattens the texts of all pages, in page order, so that one Contains can search a whole layout.
std::vector<std::string> Texts(const TPaperPages& pages) {
  std::vector<std::string> texts;
  for (const TPaperPage& page : pages.pages)
    for (const TPaperText& text : page.texts)
      texts.push_back(text.text);
  return texts;
}

// Builds count numbered entries, such as "Przedmiot 0" to "Przedmiot 59" for count 60, to make
// lists long enough to spill onto further pages.
otv::TPackedLines Lines(int count, const std::string& stem) {
  otv::TPackedLines lines;
  for (int i = 0; i < count; ++i)
    lines.push_back(stem + " " + std::to_string(i));
  return lines;
}

// Uses open intervals, so boxes that only share an edge do not overlap: with a.Right() equal to
// b.x, the first test a.x < b.Right() holds but b.x < a.Right() fails.
bool Overlap(const TPaperRect& a, const TPaperRect& b) {
  return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

// Everything on the pages stands within the margins, and no two boxes overlap.
void ExpectTidy(const TPaperPages& pages, const ITextMeasure& measure) {
  // Widths and the ascent come from the measure the layout used, so the checks see the sizes that
  // were placed, and kSlack absorbs floating-point rounding at the margins.
  const TPaperRect printable = pages.format.Printable();
  constexpr double kSlack = 1e-6;
  for (const TPaperPage& page : pages.pages) {
    for (const TPaperText& text : page.texts) {
      EXPECT_GE(text.x, printable.x - kSlack) << text.text;
      EXPECT_LE(text.x + measure.Width(text.text, text.font), printable.Right() + kSlack)
          << text.text;
      // A baseline marks the foot of the letters, so the top of a text is its baseline minus the
      // font's ascent.
      EXPECT_GE(text.baseline - measure.Metrics(text.font).ascent, printable.y - kSlack);
      EXPECT_LE(text.baseline, printable.Bottom() + kSlack) << text.text;
    }
    std::vector<TPaperRect> frames;
    for (const TPaperShape& shape : page.shapes) {
      EXPECT_GE(shape.rect.x, printable.x - kSlack);
      EXPECT_LE(shape.rect.Right(), printable.Right() + kSlack);
      EXPECT_LE(shape.rect.Bottom(), printable.Bottom() + kSlack);
      // Only frames go into the overlap check, so other shape kinds may cross them.
      if (shape.kind == TShapeKind::Frame) frames.push_back(shape.rect);
    }
    for (std::size_t i = 0; i < frames.size(); ++i)
      for (std::size_t j = i + 1; j < frames.size(); ++j)
        EXPECT_FALSE(Overlap(frames[i], frames[j])) << "boxes " << i << " and " << j;
  }
}

// A group's heading always has a row of its own under it in the same column.
void ExpectHeadingsWithTheirRows(const TPaperPages& pages, const ITextMeasure& measure) {
  const TSheetStyle style;
  // A row counts when its baseline is below the heading by at most two body line spacings: with
  // the heading at 100 and spacing 12, baselines above 100 up to 124 qualify.
  const double lineSpacing = measure.Metrics(style.body).lineSpacing;
  for (const TPaperPage& page : pages.pages)
    for (const TPaperText& heading : page.texts) {
      // Any text set in the group font is taken for a heading, whatever it says.
      if (!(heading.font == style.group)) continue;
      EXPECT_TRUE(std::any_of(page.texts.begin(), page.texts.end(), [&](const TPaperText& row) {
        return row.font == style.body && row.x == heading.x && row.baseline > heading.baseline &&
               row.baseline <= heading.baseline + 2 * lineSpacing;
      })) << heading.text;
    }
}

// One character for the table test: a name for SCOPED_TRACE, the steps that fill the sheet, and
// the number of pages the layout must come to.
struct TCharacterCase {
  const char* name;
  std::function<void(TRuledSheet&)> build;
  std::size_t pages;
};

TEST(SheetPages, EveryShownValueIsOnTidyPagesWithNothingLeftOut) {
  const TCharacterCase cases[] = {
      {"blank", [](TRuledSheet&) {}, 1},
      {"rich", [](TRuledSheet& sheet) { testing::BuildRichCharacter(sheet); }, 1},
      {"rich with long lists",
       [](TRuledSheet& sheet) {
         testing::BuildRichCharacter(sheet);
         // Sixty items and twenty notes are more than one page holds, so this case expects two
         // pages.
         sheet.SetLines(L::MWypos, Lines(60, "Przedmiot"));
         sheet.SetLines(L::MInfo, Lines(20, "Notatka"));
       },
       2},
  };
  const TFixedMeasure measure;
  for (const TCharacterCase& character : cases) {
    SCOPED_TRACE(character.name);
    TRuledSheet sheet;
    character.build(sheet);
    const TSheetDescription description = DescribeSheet(sheet);
    const TPaperPages pages = LayOutSheet(description, measure);

    EXPECT_EQ(pages.pages.size(), character.pages);
    const std::vector<std::string> texts = Texts(pages);
    // Labels and headings must always be printed, but an empty value is not looked for.
    EXPECT_THAT(texts, Contains(description.name));
    for (const TSheetSection& section : description.sections) {
      EXPECT_THAT(texts, Contains(section.heading));
      for (const TSheetValue& value : section.values) {
        EXPECT_THAT(texts, Contains(value.label));
        if (!value.value.empty()) {
          EXPECT_THAT(texts, Contains(value.value));
        }
      }
      for (const TSheetGroup& group : section.groups)
        for (const TSheetRow& row : group.rows) {
          EXPECT_THAT(texts, Contains(row.text));
          for (const std::string& number : row.numbers)
            EXPECT_THAT(texts, Contains(number));
        }
    }
    ExpectTidy(pages, measure);
    ExpectHeadingsWithTheirRows(pages, measure);
  }
}

TEST(SheetPages, ALongNameIsMadeSmallerBeforeItIsBroken) {
  const TFixedMeasure measure;
  const TSheetStyle style;
  // Lays out a sheet that holds only the name and returns the first text on page one whose size is
  // at least the smallest title size, which is the title's first line, or an empty text if there
  // is none.
  const auto title = [&](const std::string& name) {
    TRuledSheet sheet;
    sheet.SetText(F::Eimie, name);
    const TPaperPages pages = LayOutSheet(DescribeSheet(sheet), measure);
    for (const TPaperText& text : pages.pages.at(0).texts)
      if (text.font.points >= style.smallestTitle) return text;
    return TPaperText{};
  };
  // Seventy capitals fit once the title font is made smaller, and two hundred do not fit even at
  // the smallest size.
  const std::string longer(70, 'M');
  EXPECT_EQ(title("Borgil").text, "Borgil");
  EXPECT_EQ(title("Borgil").font.points, style.title.points);
  EXPECT_EQ(title(longer).text, longer);
  EXPECT_LT(title(longer).font.points, style.title.points);
  // Too long even then, it goes on in further lines.
  const TPaperText broken = title(std::string(200, 'M'));
  EXPECT_EQ(broken.font.points, style.smallestTitle);
  // The first line holds only part of the name and it ends without an ellipsis, so the name is
  // wrapped onto further lines rather than cut.
  EXPECT_LT(broken.text.size(), 200u);
  EXPECT_FALSE(broken.text.ends_with(kEllipsis));
}

TEST(SheetPages, EveryPageEndsInTheFooter) {
  TRuledSheet sheet;
  sheet.SetText(F::Eimie, "Żaneta Ćwik");
  sheet.SetLines(L::MWypos, Lines(60, "Przedmiot"));
  const TPaperPages pages = LayOutSheet(DescribeSheet(sheet), TFixedMeasure());
  // ASSERT stops the test here, so the loop below can rely on both pages existing.
  ASSERT_EQ(pages.pages.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const std::vector<TPaperText>& texts = pages.pages[i].texts;
    // The footer is the last two texts of a page: the character's name, then "Strona i z n".
    EXPECT_EQ(texts.at(texts.size() - 2).text, "Żaneta Ćwik");
    EXPECT_EQ(texts.back().text, "Strona " + std::to_string(i + 1) + " z 2");
  }
}

}  // namespace
}  // namespace ostrogar
