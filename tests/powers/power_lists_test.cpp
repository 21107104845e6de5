/*
 * Checks how picker text becomes an entry in the known lists of spells, prayers and signs.
 * NamePart keeps the part of an entry before its bracketed figures. Headers that start with '[',
 * names already known in any letter case, and the picker's own default text are all refused, and
 * after any attempt the picker is reset. The spell list turns red when it holds more spells than
 * Magia allows, but only a recolouring updates that colour.
 */
#include "generator/powers/power_lists.h"

#include <gtest/gtest.h>

#include "tests/support/ruled_sheet.h"

namespace ostrogar {
namespace {

using F = TTextField;
using K = TPowerKind;
using Names = otv::TPackedLines;
using testing::TRuledSheet;

// Types the text into the kind's picker and then adds, as the window does.
void Pick(TCharacterSheet& sheet, K kind, std::string_view text) {
  sheet.SetText(PowerList(kind).picker, text);
  AddPower(sheet, kind);
}

TEST(PowerLists, EveryEntryOfTheCataloguesCanBeTakenOnceAndHeadersNever) {
  for (K kind : {K::Spells, K::Prayers, K::Signs}) {
    TRuledSheet sheet;
    std::size_t entries = 0;
    for (std::string_view entry : PowerList(kind).catalogue) {
      SCOPED_TRACE(entry);
      const std::size_t before = sheet.Lines(PowerList(kind).known).size();
      Pick(sheet, kind, entry);
      const bool header = entry.front() == '[';
      // A header adds nothing; an entry whose name another entry already has would add nothing
      // either, and could never be taken.
      EXPECT_EQ(sheet.Lines(PowerList(kind).known).size(), before + (header ? 0 : 1));
      if (!header) ++entries;
    }
    EXPECT_GT(entries, 0u);
  }
}

TEST(PowerLists, NamePart) {
  // The cut removes exactly one character before the first '[', whatever it is: "Majestat  ["
  // keeps one of its two spaces and "Żar[" loses its r. Text without a '[' stays whole, and a cut
  // that leaves nothing yields a single space.
  const std::pair<const char*, const char*> cases[] = {
      {"Knebel [30/5/0]", "Knebel"},
      {"Majestat  [20/10/2]", "Majestat "},
      {"Negacja magii [40/20/2] (tylko kapłani)", "Negacja magii"},
      {"Własny czar", "Własny czar"},
      {"[abc", " "},
      {"x[abc", " "},
      {"ł[abc", " "},
      {"Żar[1/2/3]", "Ża"},
  };
  for (const auto& [entry, name] : cases)
    EXPECT_EQ(NamePart(entry), name) << entry;
}

// Case is ignored for Polish capitals too, so "łuk" is refused after "Łuk". The picker returns to
// "Czar" whether or not the name was added.
TEST(PowerLists, PickingAddsTheNameOnceAndResetsThePicker) {
  TRuledSheet sheet;
  Pick(sheet, K::Spells, "Knebel [30/5/0]");
  EXPECT_EQ(sheet.Lines(TLinesField::Mczary), Names{"Knebel"});
  EXPECT_EQ(sheet.Text(F::LCzary), "Czar");
  for (const char* refused :
       {"Knebel [30/5/0]", "knebel", "KNEBEL", "[#Zaklęcia Mentalne#]", "Czar"}) {
    Pick(sheet, K::Spells, refused);
    EXPECT_EQ(sheet.Text(F::LCzary), "Czar") << refused;
  }
  EXPECT_EQ(sheet.Lines(TLinesField::Mczary), Names{"Knebel"});
  Pick(sheet, K::Signs, "Łuk");
  Pick(sheet, K::Signs, "łuk");
  Pick(sheet, K::Signs, "Własny znak");
  EXPECT_EQ(sheet.Lines(TLinesField::Mznaki), (Names{"Łuk", "Własny znak"}));
}

// An empty picker is not even reset to its default text.
TEST(PowerLists, AnEmptyPickerDoesNothingAtAll) {
  TRuledSheet sheet;
  sheet.SetText(F::Lmodlitwa, "");
  AddPower(sheet, K::Prayers);
  EXPECT_EQ(sheet.Text(F::Lmodlitwa), "");
  EXPECT_TRUE(sheet.Lines(TLinesField::MModlitwy).empty());
}

TEST(PowerLists, TheSpellListTurnsRedAboveMagiaAndLagsUntilRecoloured) {
  TRuledSheet sheet;
  sheet.SetTraitValue(TTraitId::Magia, 1);
  Pick(sheet, K::Spells, "Knebel [30/5/0]");
  EXPECT_FALSE(sheet.IsRed(TLinesField::Mczary));
  Pick(sheet, K::Spells, "Grot [20/5/1]");
  EXPECT_TRUE(sheet.IsRed(TLinesField::Mczary));
  RemovePower(sheet, K::Spells, 1);
  EXPECT_EQ(sheet.Lines(TLinesField::Mczary), Names{"Knebel"});
  EXPECT_TRUE(sheet.IsRed(TLinesField::Mczary));  // until the tab is shown again
  RecolourSpells(sheet);
  EXPECT_FALSE(sheet.IsRed(TLinesField::Mczary));

  Pick(sheet, K::Spells, "Grot [20/5/1]");
  // With ZC unchecked, two spells above Magia 1 are not red, so the limit applies only while that
  // box is checked.
  sheet.SetChecked(TCheckField::ZC, false);
  RecolourSpells(sheet);
  EXPECT_FALSE(sheet.IsRed(TLinesField::Mczary));
}

// An index past the end is ignored, while index 0 removes the only entry.
TEST(PowerLists, RemovingWithoutASelectionDoesNothing) {
  TRuledSheet sheet;
  Pick(sheet, K::Signs, "Znak Aruna [-/3-5/1]");
  RemovePower(sheet, K::Signs, 5);
  EXPECT_EQ(sheet.Lines(TLinesField::Mznaki), Names{"Znak Aruna"});
  RemovePower(sheet, K::Signs, 0);
  EXPECT_TRUE(sheet.Lines(TLinesField::Mznaki).empty());
}

}  // namespace
}  // namespace ostrogar
