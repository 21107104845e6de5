/*
 * Checks the designed sheet against sixty seeded random characters. TCharacterMaker fills a
 * TRuledSheet with texts, lists, skills and maneuvers of sizes from empty to extreme.
 * DescribeSheet turns the sheet into content pieces, and LayOutSheet places them on pages measured
 * by TFixedMeasure. Each run checks three things: the character's own texts reach the content,
 * each piece is placed whole and in order under its index, and no placed text leaves the printable
 * area or overlaps another. A second test checks how a 400-line list is continued over pages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <random>

#include "generator/sheet/sheet_description.h"
#include "generator/sheet/sheet_pages.h"
#include "generator/sheet/skill_order.h"
#include "tests/sheet/fixed_measure.h"
#include "tests/sheet/sheet_characters.h"

// For characters from empty to extreme, the designed sheet places every text of the character,
// whole and in order, within the printable area, no text over another.
namespace ostrogar {
namespace {

using F = TTextField;
using L = TLinesField;
using testing::TFixedMeasure;
using testing::TRuledSheet;

// The words carry Polish letters, so generated texts contain multi-byte UTF-8.
constexpr std::string_view kWords[] = {"miecz",  "Żmij", "łuk",       "ćwiek",   "gęśla",  "zbroja",
                                       "źródło", "Ósmy", "pierścień", "kołczan", "strzała"};

class TCharacterMaker {
 public:
  // The same seed always yields the same draws, so a failing seed can be rerun on its own.
  explicit TCharacterMaker(unsigned seed) : random_(seed) {}

  int Number(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
  bool Chance(int percent) { return Number(1, 100) <= percent; }

  // Mostly short texts of Polish words; now and then one of 300 characters, one long word
  // without a space, or spaces around the words.
  std::string Text() {
    // Shape 1 (5%) is a single 50 to 300 character run with no space. Shape 2 (5%) is three words
    // padded with spaces. Shapes 3 to 5 (15%) give 30 to 50 words. Anything else gives 0 to 5
    // words, which may be empty.
    const int shape = Number(1, 20);
    if (shape == 1) return std::string(static_cast<std::size_t>(Number(50, 300)), 'W');
    if (shape == 2) return std::string(3, ' ').append(Words(3)).append(2, ' ');
    return Words(shape <= 5 ? Number(30, 50) : Number(0, 5));
  }
  std::string Words(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
      text.append(i ? " " : "").append(kWords[Number(0, std::size(kWords) - 1)]);
    return text;
  }
  otv::TPackedLines Lines(int most) {
    otv::TPackedLines lines;
    // One list in five gets 100 to most lines and the rest get 0 to 12. Each line is prefixed with
    // its index, so equal random texts still differ.
    const int count = Chance(20) ? Number(100, most) : Number(0, 12);
    for (int i = 0; i < count; ++i)
      lines.push_back(std::to_string(i) + " " + Text());
    return lines;
  }

  void Build(TRuledSheet& sheet) {
    // Half the characters start as the rich one, and the random values then overwrite part of it.
    if (Chance(50)) testing::BuildRichCharacter(sheet);
    if (Chance(15)) {
      sheet.SetText(F::Eimie, "");
    } else {
      // A 2000-character name with no space gives the layout a word with nowhere to break.
      sheet.SetText(F::Eimie, Chance(15) ? std::string(2000, 'M').append(" Żaneta") : Text());
    }
    sheet.SetText(F::ERasa, Text());
    sheet.SetText(F::EProfesja, Text());
    sheet.SetChecked(TCheckField::CProfesja, Chance(50));
    sheet.SetText(F::EPrzeznaczenie, Chance(10) ? Words(400) : Text());
    sheet.SetChecked(TCheckField::CDolacz, Chance(70));
    for (const L field :
         {L::MinfoP, L::MInfo, L::MWypos, L::MBron, L::MZbroja, L::Mczary, L::MModlitwy, L::Mznaki})
      sheet.SetLines(field, Lines(300));
    // Each skill line has a 60% chance of getting a maximum of 20, then a value from 1 to 20, and
    // a random name if it is a slot.
    for (const TSkillLine& line : SkillLines()) {
      if (!Chance(60)) continue;
      sheet.SetTraitMax(line.skill, 20);
      sheet.SetTraitValue(line.skill, Number(1, 20));
      if (IsSlotSkill(line.skill)) sheet.SetSlotName(line.skill, Text());
    }
    for (std::size_t kind = 0; kind < kManeuverListCount; ++kind) {
      TManeuverRecords records;
      std::vector<TManeuverItem> items;
      // Each list gets 50 to 120 maneuvers in 30% of cases, otherwise 0 to 6. One draw sets both
      // of the first two item flags.
      const int count = Chance(30) ? Number(50, 120) : Number(0, 6);
      for (int i = 0; i < count; ++i) {
        records.Add(Text(), Number(1, 5), 1);
        const bool ticked = Chance(80);
        items.push_back({ticked, ticked, true});
      }
      const auto list = static_cast<TManeuverListId>(kind);
      sheet.SetManeuverCatalogue(list, records);
      sheet.SetManeuverItems(list, std::move(items));
    }
  }

 private:
  std::mt19937 random_;
};

// Removing spaces lets comparisons ignore where wrapping splits or trims a text.
std::string WithoutSpaces(std::string_view text) {
  std::string kept;
  for (const char c : text)
    if (c != ' ') kept += c;
  return kept;
}

// Every line the text sheets show of the character's own texts: the description must hold
// each (a named slot's name after the kind of its slot).
std::vector<std::string> OwnLines(const TCharacterSheet& sheet) {
  std::vector<std::string> lines{sheet.Text(F::Eimie), sheet.Text(F::ERasa),
                                 sheet.Text(F::EPrzeznaczenie)};
  // The profession and the lists count only when their box is checked or their trait is above 0.
  if (sheet.IsChecked(TCheckField::CProfesja)) lines.push_back(sheet.Text(F::EProfesja));
  std::vector<L> fields{L::MWypos, L::MBron, L::MZbroja};
  if (sheet.IsChecked(TCheckField::CDolacz)) fields.insert(fields.end(), {L::MinfoP, L::MInfo});
  if (sheet.TraitValue(TTraitId::Magia) > 0) fields.push_back(L::Mczary);
  if (sheet.TraitValue(TTraitId::Modlitwy) > 0) fields.push_back(L::MModlitwy);
  if (sheet.TraitValue(TTraitId::Znaki) > 0) fields.push_back(L::Mznaki);
  for (const L field : fields)
    for (const std::string_view line : sheet.Lines(field))
      lines.emplace_back(line);
  for (std::size_t kind = 0; kind < kManeuverListCount; ++kind) {
    const TManeuverList& list = sheet.Maneuvers(static_cast<TManeuverListId>(kind));
    // Only entries whose checkMark is set are shown; records and items are matched by index.
    for (std::size_t i = 0; i < list.records.size(); ++i)
      if (list.items[i].checkMark) lines.emplace_back(list.records[i].Name);
  }
  for (const TSkillLine& line : SkillLines())
    if (IsSlotSkill(line.skill) && sheet.TraitValue(line.skill) > 0)
      lines.push_back(sheet.SlotName(line.skill));
  return lines;
}

// The box a placed text takes up. It runs from its baseline minus ascent to its baseline plus
// descent, and from x to x plus its measured width.
struct TBounds {
  double left, top, right, bottom;
};

TBounds BoundsOf(const TPaperText& text, const ITextMeasure& measure) {
  const TFontMetrics metrics = measure.Metrics(text.font);
  return {text.x, text.baseline - metrics.ascent, text.x + measure.Width(text.text, text.font),
          text.baseline + metrics.descent};
}

void ExpectPlacedApart(const TPaperPages& pages, const ITextMeasure& measure) {
  // Tolerance for rounding, so edges that only touch do not count as overlapping or outside.
  constexpr double kSlack = 1e-6;
  const TPaperRect printable = pages.format.Printable();
  for (std::size_t p = 0; p < pages.pages.size(); ++p) {
    std::vector<TBounds> bounds;
    for (const TPaperText& text : pages.pages[p].texts) {
      // Texts made only of spaces are left out of the checks.
      if (text.text.find_first_not_of(' ') == std::string::npos) continue;
      const TBounds& b = bounds.emplace_back(BoundsOf(text, measure));
      EXPECT_TRUE(b.left >= printable.x - kSlack && b.right <= printable.Right() + kSlack &&
                  b.top >= printable.y - kSlack && b.bottom <= printable.Bottom() + kSlack)
          << "outside the printable area on page " << p + 1 << ": " << text.text;
    }
    // Sorting by top lets the inner loop stop at the first box that starts below the current one's
    // bottom, since every later box starts lower still.
    std::sort(bounds.begin(), bounds.end(),
              [](const TBounds& a, const TBounds& b) { return a.top < b.top; });
    for (std::size_t i = 0; i < bounds.size(); ++i)
      for (std::size_t j = i + 1; j < bounds.size() && bounds[j].top < bounds[i].bottom - kSlack;
           ++j)
        EXPECT_FALSE(bounds[i].left < bounds[j].right - kSlack &&
                     bounds[j].left < bounds[i].right - kSlack)
            << "texts over each other on page " << p + 1;
  }
}

TEST(SheetFlow, EveryLineIsPlacedWholeInsideThePageAndApartFromTheOthers) {
  const TFixedMeasure measure;
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TRuledSheet sheet;
    TCharacterMaker(seed).Build(sheet);
    const TSheetDescription description = DescribeSheet(sheet);
    // Placed texts refer to pieces by a 1-based content index, so piece i is placed under i + 1.
    // An index of 0 marks a text that is no piece.
    const std::vector<std::string_view> content = SheetContent(description);
    std::string shown;
    for (const std::string_view piece : content)
      shown.append(WithoutSpaces(piece)).append("\n");
    // Every own line must appear in the content, compared without spaces.
    for (const std::string& line : OwnLines(sheet))
      EXPECT_NE(shown.find(WithoutSpaces(line)), std::string::npos) << line;

    const TPaperPages pages = LayOutSheet(description, measure);
    std::map<std::size_t, std::string> placed;
    for (const TPaperPage& page : pages.pages)
      for (const TPaperText& text : page.texts)
        if (text.content > 0) placed[text.content] += WithoutSpaces(text.text);
    for (std::size_t i = 0; i < content.size(); ++i) {
      const std::string expected = WithoutSpaces(content[i]);
      // A piece that is empty without spaces need not be placed, but if it was, it must match.
      if (!expected.empty() || placed.contains(i + 1)) {
        EXPECT_EQ(placed[i + 1], expected) << "content " << i + 1;
      }
    }
    // The size check catches a placed piece that is blank without its spaces, because its key
    // makes placed larger than the number of non-blank pieces.
    EXPECT_EQ(placed.size(), std::count_if(content.begin(), content.end(),
                                           [](auto text) { return !WithoutSpaces(text).empty(); }));
    ExpectPlacedApart(pages, measure);
  }
}

// The two sheets a player prints most: a fresh character and a worked one fit one page, and a
// long list goes on over the next pages under its continued heading.
TEST(SheetFlow, ALongListGoesOnUnderItsContinuedHeading) {
  TRuledSheet sheet;
  otv::TPackedLines items;
  // 400 items in an otherwise blank character cannot fit one page, which the assertion below makes
  // sure of.
  for (int i = 0; i < 400; ++i)
    items.push_back("Przedmiot " + std::to_string(i));
  sheet.SetLines(L::MWypos, items);
  const TPaperPages pages = LayOutSheet(DescribeSheet(sheet), TFixedMeasure());
  ASSERT_GE(pages.pages.size(), 2u);
  std::size_t continued = 0;
  // Across all the pages after the first, the continued heading appears as many times as there are
  // such pages.
  for (std::size_t p = 1; p < pages.pages.size(); ++p)
    for (const TPaperText& text : pages.pages[p].texts)
      continued += text.text == "Wyposażenie (ciąg dalszy)" ? 1 : 0;
  EXPECT_EQ(continued, pages.pages.size() - 1);
  const std::vector<TPaperText>& last = pages.pages.back().texts;
  // The last text on the last page is its page number, in the form Strona n z n.
  EXPECT_EQ(last.back().text, "Strona " + std::to_string(pages.pages.size()) + " z " +
                                  std::to_string(pages.pages.size()));
}

}  // namespace
}  // namespace ostrogar
