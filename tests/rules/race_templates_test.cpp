/*
 * Checks that resetting the character from the race dialog stamps each race's template onto the
 * sheet: attribute minima, values and caps, innate skill levels, slot texts, and the point pools
 * and counters. kRaces holds one row for each dialog entry plus one typed text with no template.
 * ExpectSheetOfRace compares a reset sheet with a row field by field, and
 * ExpectEveryRaceWithMaxima runs every row with a general maximum of 9 or 4. Further tests set the
 * human beside the human without the bonus, and show that resetting a used sheet, even twice, ends
 * where a fresh sheet ends.
 */
#include "generator/rules/race_templates.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/trait_keys.h"
#include "generator/model/character_sheet.h"
#include "generator/rules/character_reset.h"
#include "generator/rules/standard_rules.h"
#include "tests/support/sheet_snapshot.h"

namespace ostrogar {
namespace {

using T = TTraitId;
using F = TTextField;

// The ERasa text of the blank template, which is also what a text with no template falls back to.
constexpr std::string_view kBlank = "Czysta postać";
// The slot text that the human, half-elf and naturalized dryad rows give to Wiedza1.
constexpr std::string_view kOkolica = "Rodz. okolica";
// The Rzemioslo1 text shared by both dwarf rows.
constexpr std::string_view kKrasnoludCraft =
    "wybierz 1: kamieniarstwo, kowalstwo, płatnerstwo, wyrób broni, złotnictwo";

// A trait with a level, used both for attribute caps and for innate skills.
struct TLevel {
  TTraitId trait;
  int level;
};

// A slot skill with the name it must carry after the reset.
struct TSlot {
  TTraitId slot;
  std::string_view text;
};

// The pool values and shown counters expected after a reset, in the order given by the table's
// header comment.
struct TRaceCounters {
  int PozostalePunkty;
  // The only row with true is row 0; the same flag must decide whether LPunc and Lplus are
  // visible.
  bool czlowiek;
  int punc_poz;
  int driada_dod_punkty;
  int EPW;
  int EPM;
  int EUmiejetnosci;
  int EIloscU;
};

// One choice of the race dialog and the whole sheet it must give. The attribute levels are both
// minimum and value; a cap replaces the general maximum; an innate skill's level is both its
// minimum and its value; every skill and slot not listed is 0 and empty.
struct TRaceRow {
  // The position in the dialog list. -1 marks a typed text that has no entry, so the RaceEntry
  // check skips it.
  int itemIndex;
  std::string_view boxText;  // what the race box shows when OK is pressed
  std::string_view rasa;     // ERasa afterwards
  // Paired by index with the sequence Attributes() yields, so the order must match the header
  // comment.
  std::array<int, 9> attributes;
  // Only the attributes listed here get their own maximum; all the others take the general one.
  std::vector<TLevel> caps;
  std::vector<TLevel> skills;
  // Expected SlotName texts. A slot skill missing from the list must have an empty name.
  std::vector<TSlot> slots;
  TRaceCounters counters;
};

// clang-format off
const std::vector<TRaceRow> kRaces = {
  // {item index, box text, ERasa,
  //  attributes {Kondycja, Poruszanie, Sila, Zmysly, Zrecznosc, Zwinnosc, Intelekt, Oglada, Wola},
  //  attribute caps, innate skills, slot texts,
  //  {PozostalePunkty, czlowiek, punc_poz, driada_dod_punkty, EPW, EPM, EUmiejetnosci, EIloscU}}
  {0, "Człowiek", "Człowiek",
   {1, 1, 1, 1, 1, 1, 1, 1, 1}, {},
   {{T::Wigor, 1}, {T::Nasluchiwanie, 1}, {T::Rzucanie, 1}, {T::Sposzczeg, 1}, {T::Unik, 1},
    {T::Walkabronia, 1}, {T::Walkawrecz, 1}, {T::Skradanie, 1}, {T::Wspinaczka, 1},
    {T::Jwsp, 2}, {T::Wiedza1, 1}},
   {{T::Wiedza1, kOkolica}},
   {26, true, 5, 0, 6, 4, 21, 3}},
  {1, "Ostrogar", "Ostrogar",
   {3, 1, 1, 3, 2, 2, 2, 1, 1}, {},
   {{T::Plywanie, 1}, {T::Wigor, 1}, {T::Nasluchiwanie, 1}, {T::Sposzczeg, 1},
    {T::Tropienie, 1}, {T::Unik, 1}, {T::Widzwciem, 1}, {T::Walkabronia, 1},
    {T::Walkawrecz, 1}, {T::Znaki, 1}, {T::Akrobatyka, 1}, {T::Skradanie, 1},
    {T::Wspinaczka, 1}, {T::Jwsp, 2}, {T::Wiedza1, 2}},
   {{T::Wiedza1, "potwory"}},
   {10, false, 0, 0, 12, 8, 24, 6}},
  {2, "Elf", "Elf",
   {1, 1, 1, 1, 1, 3, 1, 3, 1}, {},
   {{T::Nasluchiwanie, 1}, {T::Sposzczeg, 2}, {T::Strzelanie, 1}, {T::Unik, 1},
    {T::Widzwciem, 3}, {T::Skradanie, 2}, {T::Jelf, 2}, {T::Sztuka1, 1}, {T::Wystepy1, 1}},
   {{T::Sztuka1, "xxx"}, {T::Wystepy1, "xxx"}},
   {16, false, 0, 0, 10, 4, 21, 3}},
  {3, "Gnom", "Gnom",
   {1, 1, 1, 1, 1, 1, 1, 1, 1}, {{T::Poruszanie, 2}, {T::Sila, 2}},
   {{T::Wigor, 1}, {T::Nasluchiwanie, 1}, {T::Rzucanie, 1}, {T::Sposzczeg, 1}, {T::Unik, 3},
    {T::Widzwciem, 3}, {T::Walkabronia, 1}, {T::Gibkosc, 1}, {T::Skradanie, 1}, {T::Jkras, 2}},
   {},
   {26, false, 0, 0, 6, 4, 21, 3}},
  {4, "Gnom (zna wspólny)", "Gnom (zna wspólny)",
   {1, 1, 1, 1, 1, 1, 1, 1, 1}, {{T::Poruszanie, 2}, {T::Sila, 2}},
   {{T::Wigor, 1}, {T::Nasluchiwanie, 1}, {T::Rzucanie, 1}, {T::Sposzczeg, 1}, {T::Unik, 3},
    {T::Widzwciem, 3}, {T::Walkabronia, 1}, {T::Gibkosc, 1}, {T::Skradanie, 1}, {T::Jwsp, 1},
    {T::Jkras, 1}},
   {},
   {26, false, 0, 0, 6, 4, 21, 3}},
  {5, "Krasnolud", "Krasnolud",
   {3, 1, 1, 1, 1, 1, 1, 1, 1}, {{T::Poruszanie, 3}, {T::Oglada, 2}},
   {{T::Wigor, 1}, {T::Gornictwo, 1}, {T::Widzwciem, 3}, {T::Walkabronia, 1},
    {T::Walkawrecz, 1}, {T::Unieszkod, 1}, {T::Szacowanie, 1}, {T::Kupiectwo, 1},
    {T::Jkras, 2}, {T::Rzemioslo1, 1}},
   {{T::Rzemioslo1, kKrasnoludCraft}},
   {21, false, 0, 0, 10, 4, 21, 3}},
  {6, "Krasnolud (zna wspólny)", "Krasnolud (zna wspólny)",
   {3, 1, 1, 1, 1, 1, 1, 1, 1}, {{T::Poruszanie, 3}, {T::Oglada, 2}},
   {{T::Wigor, 1}, {T::Gornictwo, 1}, {T::Widzwciem, 3}, {T::Walkabronia, 1},
    {T::Walkawrecz, 1}, {T::Unieszkod, 1}, {T::Szacowanie, 1}, {T::Kupiectwo, 1},
    {T::Jwsp, 1}, {T::Jkras, 1}, {T::Rzemioslo1, 1}},
   {{T::Rzemioslo1, kKrasnoludCraft}},
   {21, false, 0, 0, 10, 4, 21, 3}},
  {7, "Niziołek", "Niziołek",
   {1, 1, 1, 1, 1, 3, 1, 1, 1}, {{T::Poruszanie, 3}, {T::Sila, 2}},
   {{T::Nasluchiwanie, 1}, {T::Rzucanie, 2}, {T::Sposzczeg, 1}, {T::Unik, 1},
    {T::Walkabronia, 1}, {T::Akrobatyka, 1}, {T::Gibkosc, 1}, {T::Skradanie, 2}, {T::Jwsp, 2}},
   {},
   {21, false, 0, 0, 12, 4, 21, 3}},
  {8, "Driada", "Driada",
   {1, 2, 1, 2, 3, 3, 1, 1, 1}, {},
   {{T::Nasluchiwanie, 1}, {T::Sposzczeg, 2}, {T::Strzelanie, 3}, {T::Tropienie, 2},
    {T::Unik, 1}, {T::Widzwciem, 2}, {T::Skradanie, 2}, {T::Jelf, 2}},
   {},
   {12, false, 0, 5, 19, 13, 21, 3}},
  {9, "Driada naturalizowana", "Driada naturalizowana",
   {1, 1, 1, 1, 3, 3, 1, 1, 1}, {},
   {{T::Nasluchiwanie, 1}, {T::Sposzczeg, 2}, {T::Strzelanie, 1}, {T::Tropienie, 1},
    {T::Unik, 1}, {T::Widzwciem, 2}, {T::Skradanie, 2}, {T::Jelf, 2}, {T::Wiedza1, 1}},
   {{T::Wiedza1, kOkolica}},
   {16, false, 0, 0, 10, 8, 21, 3}},
  {10, "Driada naturalizowana (zna wspólny)", "Driada naturalizowana (zna wspólny)",
   {1, 1, 1, 1, 3, 3, 1, 1, 1}, {},
   {{T::Nasluchiwanie, 1}, {T::Sposzczeg, 2}, {T::Strzelanie, 1}, {T::Tropienie, 1},
    {T::Unik, 1}, {T::Widzwciem, 2}, {T::Skradanie, 2}, {T::Jwsp, 1}, {T::Jelf, 1},
    {T::Wiedza1, 1}},
   {{T::Wiedza1, kOkolica}},
   {16, false, 0, 0, 10, 8, 21, 3}},
  {11, "Hamadriada", "Hamadriada",
   {1, 1, 1, 1, 3, 3, 1, 1, 1}, {},
   {{T::Nasluchiwanie, 1}, {T::Sposzczeg, 2}, {T::Strzelanie, 2}, {T::Unik, 1},
    {T::Widzwciem, 2}, {T::Magia, 2}, {T::Uzdrawianie, 2}, {T::Jelf, 2}},
   {},
   {16, false, 0, 5, 17, 17, 21, 3}},
  {12, "Człowiek (nie uwzględnia +5 do um. wrodzonych)",
   "Człowiek (nie uwzględnia +5 do um. wrodzonych)",
   {1, 1, 1, 1, 1, 1, 1, 1, 1}, {},
   {{T::Wigor, 1}, {T::Nasluchiwanie, 1}, {T::Rzucanie, 1}, {T::Sposzczeg, 1}, {T::Unik, 1},
    {T::Walkabronia, 1}, {T::Walkawrecz, 1}, {T::Skradanie, 1}, {T::Wspinaczka, 1},
    {T::Jwsp, 2}, {T::Wiedza1, 1}},
   {{T::Wiedza1, kOkolica}},
   {26, false, 0, 0, 6, 4, 21, 3}},
  // Race 13 leaves one point less than its attribute levels would: 18, not race 14's 19.
  {13, "Półelf (Wspólny 2)", "Półelf (Wspólny 2)",
   {1, 1, 1, 1, 1, 3, 1, 2, 1}, {},
   {{T::Wigor, 1}, {T::Nasluchiwanie, 1}, {T::Sposzczeg, 1}, {T::Strzelanie, 1}, {T::Unik, 1},
    {T::Widzwciem, 2}, {T::Walkabronia, 1}, {T::Skradanie, 1}, {T::Jwsp, 2}, {T::Jelf, 1},
    {T::Wiedza1, 1}},
   {{T::Wiedza1, kOkolica}},
   {18, false, 0, 0, 10, 4, 21, 3}},
  {14, "Półelf (Starsza Mowa 2)", "Półelf (Starsza Mowa 2)",
   {1, 1, 1, 1, 1, 3, 1, 2, 1}, {},
   {{T::Wigor, 1}, {T::Nasluchiwanie, 1}, {T::Sposzczeg, 1}, {T::Strzelanie, 1}, {T::Unik, 1},
    {T::Widzwciem, 2}, {T::Walkabronia, 1}, {T::Skradanie, 1}, {T::Jwsp, 1}, {T::Jelf, 2},
    {T::Wiedza1, 1}},
   {{T::Wiedza1, kOkolica}},
   {19, false, 0, 0, 10, 4, 21, 3}},
  {15, "Czysta postać", kBlank,
   {1, 1, 1, 1, 1, 1, 1, 1, 1}, {}, {}, {},
   {26, false, 0, 0, 4, 4, 21, 3}},
  // A text of one's own typed into the box: no template, and the box falls back to the blank.
  {-1, "Troll z bagien", kBlank,
   {1, 1, 1, 1, 1, 1, 1, 1, 1}, {}, {}, {},
   {26, false, 0, 0, 4, 4, 21, 3}},
};
// clang-format on

TRaceDialogState Choice(const TRaceRow& row, bool allowAbove4) {
  // ResetCharacter rewrites the text and index of the choice it gets, so each call builds a new
  // one from the row.
  return {row.itemIndex, std::string(row.boxText), allowAbove4};
}

// A linear search that returns null when the trait is not listed. Callers read null as no cap or
// as level 0. The pointer stays valid as long as the row's vector does.
const TLevel* Find(const std::vector<TLevel>& entries, TTraitId id) {
  for (const TLevel& entry : entries) {
    if (entry.trait == id) return &entry;
  }
  return nullptr;
}

// An empty view when the row gives the slot no text, which is compared with an empty slot name.
std::string_view SlotText(const TRaceRow& row, TTraitId slot) {
  for (const TSlot& entry : row.slots) {
    if (entry.slot == slot) return entry.text;
  }
  return {};
}

void ExpectSheetOfRace(const TCharacterSheet& sheet, const TRaceRow& row, int generalMax) {
  // Walks row.attributes in step with Attributes(); the index moves on once per attribute.
  int attribute = 0;
  for (TTraitId id : Attributes()) {
    // The trait key labels any failure inside this iteration.
    SCOPED_TRACE(otv::TraitKey(Position(id)));
    const int level = row.attributes[static_cast<std::size_t>(attribute++)];
    const TLevel* cap = Find(row.caps, id);
    EXPECT_EQ(sheet.TraitMin(id), level);
    EXPECT_EQ(sheet.TraitValue(id), level);
    // A racial cap such as the dwarf's Poruszanie 3 replaces the general 9 or 4.
    EXPECT_EQ(sheet.TraitMax(id), cap ? cap->level : generalMax);
  }
  for (TTraitId id : Skills()) {
    SCOPED_TRACE(otv::TraitKey(Position(id)));
    const TLevel* innate = Find(row.skills, id);
    const int level = innate ? innate->level : 0;
    EXPECT_EQ(sheet.TraitMin(id), level);
    EXPECT_EQ(sheet.TraitValue(id), level);
    // Skills never take racial caps, so every skill's maximum is the general one.
    EXPECT_EQ(sheet.TraitMax(id), generalMax);
    // After any reset no skill is marked as not innate.
    EXPECT_EQ(sheet.NieWrodzona(id), 0);
    // Only slot skills have a name to compare.
    if (IsSlotSkill(id)) {
      EXPECT_EQ(sheet.SlotName(id), SlotText(row, id));
    }
  }

  const TRaceCounters& c = row.counters;
  // The attribute budget is 35 for every race, and PunktyWatrosc2 holds the same 35. What is left
  // depends on the race's attribute levels: 26 for the all-1 rows, 10 for Ostrogar.
  EXPECT_EQ(sheet.TraitValue(T::SPunkty), 35);
  EXPECT_EQ(sheet.pools.PunktyWatrosc2, 35);
  EXPECT_EQ(sheet.pools.PozostalePunkty, c.PozostalePunkty);
  EXPECT_EQ(sheet.Text(F::EPozostalo), std::to_string(c.PozostalePunkty));
  EXPECT_EQ(sheet.pools.czlowiek, c.czlowiek);
  EXPECT_EQ(sheet.pools.punc_poz, c.punc_poz);
  EXPECT_EQ(sheet.pools.driada_dod_punkty, c.driada_dod_punkty);
  EXPECT_EQ(sheet.Text(F::LPunc), std::to_string(c.punc_poz));
  // The bonus display shows only for the human with the bonus, while Lplus keeps its "+" text
  // either way.
  EXPECT_EQ(sheet.TextState(F::LPunc).visible, c.czlowiek);
  EXPECT_EQ(sheet.TextState(F::Lplus).visible, c.czlowiek);
  EXPECT_EQ(sheet.Text(F::Lplus), "+");
  EXPECT_EQ(sheet.Text(F::ERasa), row.rasa);
  EXPECT_EQ(sheet.Text(F::EPW), std::to_string(c.EPW));
  EXPECT_EQ(sheet.Text(F::EPM), std::to_string(c.EPM));
  EXPECT_EQ(sheet.pools.umiejetnosci_punkty, c.EUmiejetnosci);
  EXPECT_EQ(sheet.Text(F::EUmiejetnosci), std::to_string(c.EUmiejetnosci));
  EXPECT_EQ(sheet.pools.ilosc_umiejetnossci, c.EIloscU);
  EXPECT_EQ(sheet.Text(F::EIloscU), std::to_string(c.EIloscU));
}

void ExpectEveryRaceWithMaxima(bool allowAbove4) {
  for (const TRaceRow& row : kRaces) {
    SCOPED_TRACE(row.boxText);
    if (row.itemIndex >= 0) {
      // The table's box texts must match the dialog list entry for entry.
      EXPECT_EQ(RaceEntry(row.itemIndex), row.boxText);
    }
    // A fresh sheet for each row, with the standard rules attached before the reset so the
    // template goes through them.
    TCharacterSheet sheet;
    sheet.AttachRules(StandardRules());
    TRaceDialogState choice = Choice(row, allowAbove4);
    ResetCharacter(sheet, choice);
    // Allowing levels above 4 sets the general maximum to 9; otherwise it is 4.
    ExpectSheetOfRace(sheet, row, allowAbove4 ? 9 : 4);
    // The box shows what ERasa took: the blank entry is selected when there was no template.
    EXPECT_EQ(choice.text, row.rasa);
    EXPECT_EQ(choice.itemIndex, row.rasa == kBlank ? kBlankRaceIndex : row.itemIndex);
  }
}

TEST(RaceTemplates, EveryRaceStampsItsLimitsSkillsAndCounters) {
  ExpectEveryRaceWithMaxima(true);
}

// Without values above 4 every maximum is 4; the racial caps of 2 and 3 stay as they are.
TEST(RaceTemplates, WithoutValuesAbove4OnlyTheRacialCapsAreBelow4) {
  ExpectEveryRaceWithMaxima(false);
}

// Rows 0 and 12 list the same attributes, skills and slots, so the snapshots taken with false must
// match. The only differences left are the bonus fields checked below.
TEST(RaceTemplates, HumanWithoutTheBonusDiffersFromHumanOnlyInTheBonus) {
  TCharacterSheet human;
  TCharacterSheet plain;
  human.AttachRules(StandardRules());
  plain.AttachRules(StandardRules());
  // kRaces[0] and kRaces[12] are the two human rows, so these indexes depend on the table's order.
  TRaceDialogState humanChoice = Choice(kRaces[0], true);
  TRaceDialogState plainChoice = Choice(kRaces[12], true);
  ResetCharacter(human, humanChoice);
  ResetCharacter(plain, plainChoice);

  EXPECT_EQ(testing::Snapshot(human, false), testing::Snapshot(plain, false));
  EXPECT_TRUE(human.pools.czlowiek);
  EXPECT_FALSE(plain.pools.czlowiek);
  EXPECT_EQ(human.pools.punc_poz, 5);
  EXPECT_EQ(plain.pools.punc_poz, 0);
  EXPECT_TRUE(human.TextState(F::LPunc).visible && human.TextState(F::Lplus).visible);
  EXPECT_FALSE(plain.TextState(F::LPunc).visible || plain.TextState(F::Lplus).visible);
}

// One sheet goes through every race in turn, each reset twice. A reset leaves nothing of what the
// sheet held before (the same race's or the previous race's minima, caps and slot texts), so
// both resets end exactly where a reset of a fresh sheet ends.
TEST(RaceTemplates, ResettingTwiceWithTheSameChoiceGivesTheSameSheet) {
  // One sheet serves both maximum settings and every row, so each reset starts from whatever the
  // previous row left behind.
  TCharacterSheet sheet;
  sheet.AttachRules(StandardRules());
  for (bool allowAbove4 : {true, false}) {
    for (const TRaceRow& row : kRaces) {
      SCOPED_TRACE(row.boxText);
      TCharacterSheet fresh;
      fresh.AttachRules(StandardRules());
      TRaceDialogState freshChoice = Choice(row, allowAbove4);
      // The fresh sheet is the reference that a reused sheet must reproduce.
      ResetCharacter(fresh, freshChoice);

      TRaceDialogState choice = Choice(row, allowAbove4);
      ResetCharacter(sheet, choice);
      const std::vector<std::string> once = testing::Snapshot(sheet);
      // The second reset uses the choice as the first reset rewrote it. For the typed text that is
      // the blank text and kBlankRaceIndex, and it must still give the same sheet.
      ResetCharacter(sheet, choice);
      EXPECT_EQ(testing::Snapshot(sheet), once);
      EXPECT_EQ(once, testing::Snapshot(fresh));
    }
  }
}

}  // namespace
}  // namespace ostrogar
