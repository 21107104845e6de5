/*
 * Tests the attribute roll run by BLosujCechyClick and its random source.
 * TLinearCongruentialRandom must repeat itself from the same seed and cover every value from 0 to
 * 5. TScriptedRandom feeds chosen draws to show that the roll walks the attributes in kDrawOrder,
 * draws again when a level falls outside a trait's minimum or maximum, sets the budget so that
 * nothing remains, keeps the skills, and leaves an attribute unchanged when no draw fits.
 */
#include "generator/rules/random_roll.h"

#include <gtest/gtest.h>

#include <set>

#include "generator/rules/character_reset.h"
#include "tests/support/fake_services.h"
#include "tests/support/ruled_sheet.h"

namespace ostrogar {
namespace {

using namespace testing::rule_tests;
using testing::TScriptedRandom;

// The order in which the roll asks for levels, which is not the order of Attributes().
constexpr TTraitId kDrawOrder[] = {T::Kondycja, T::Zmysly, T::Zrecznosc, T::Zwinnosc,  T::Intelekt,
                                   T::Oglada,   T::Wola,   T::Sila,      T::Poruszanie};

TEST(RandomRoll, TheGeneratorDrawsFromZeroToFiveFromItsSeed) {
  TLinearCongruentialRandom first(0);
  TLinearCongruentialRandom second(0);
  std::set<int> seen;
  // The two generators from one seed must agree draw for draw, and over 600 draws every value from
  // 0 to 5 comes up.
  for (int i = 0; i < 600; ++i) {
    const int draw = first.NextFrom0To5();
    EXPECT_EQ(draw, second.NextFrom0To5());
    seen.insert(draw);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5}));
  // From seed 0 the seed becomes 1, and the high half of 1 x 6 is 0.
  EXPECT_EQ(TLinearCongruentialRandom(0).NextFrom0To5(), 0);
}

TEST(RandomRoll, LevelsAreDrawnInOrderWithinTheLimitsAndNeverAbove5) {
  TRuledSheet sheet;
  for (TTraitId id : Attributes())
    sheet.SetTraitMax(id, 9);
  // Kondycja must land between 3 and 9, and Oglada at 2 or below.
  sheet.SetTraitMin(T::Kondycja, 3);
  sheet.SetTraitMax(T::Oglada, 2);
  TScriptedRandom random;
  // Kondycja refuses 0 and 2; Oglada refuses 5 and 3; the others take the first draw.
  random.draws = {0, 2, 4, 1, 2, 3, 5, 5, 3, 1, 2, 5, 1};
  BLosujCechyClick(sheet, random);
  // Kondycja takes 0, 2 and 4 and keeps 4. Oglada takes 5, 3 and 1 and keeps 1. Each of the others
  // keeps its single draw.
  const int expected[] = {4, 1, 2, 3, 5, 1, 2, 5, 1};
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(sheet.TraitValue(kDrawOrder[i]), expected[i]) << i;
  }
}

TEST(RandomRoll, TheBudgetPaysExactlyForTheRolledLevels) {
  const struct {
    int level;
    int budget;
    std::int32_t copy;
  } cases[] = {{4, 81, 81}, {2, 18, 18}, {1, 9, 0}, {5, 99, 126}};
  for (const auto& c : cases) {
    TRuledSheet sheet;
    for (TTraitId id : Attributes())
      sheet.SetTraitMax(id, 9);
    TScriptedRandom random;
    // A script with one draw supplies that level to all nine attributes.
    random.draws = {c.level};
    BLosujCechyClick(sheet, random);
    SCOPED_TRACE(c.level);
    EXPECT_EQ(sheet.TraitValue(T::SPunkty), c.budget);
    // The copy in PunktyWatrosc2 follows the budget for levels 2 and 4, but not for 1 and 5.
    EXPECT_EQ(sheet.pools.PunktyWatrosc2, c.copy);
    EXPECT_EQ(sheet.pools.PozostalePunkty, 0);
    EXPECT_EQ(sheet.Text(F::EPozostalo), "0");
    // The remaining points are exactly 0, so the counter is not shown in red.
    EXPECT_FALSE(sheet.Red(F::EPozostalo));
  }
}

TEST(RandomRoll, SkillsKeepWhatWasSpentAndTheDerivedValuesFollow) {
  TRuledSheet sheet;
  // The first step takes the skill for no points, and the next two cost 2 and 3.
  sheet.StepTrait(T::Plywanie, D::StepUp);
  sheet.StepTrait(T::Plywanie, D::StepUp);
  sheet.StepTrait(T::Plywanie, D::StepUp);  // 5 points and one skill spent
  sheet.SetLines(TLinesField::Mczary, {"Knebel"});
  TScriptedRandom random;
  random.draws = {3};  // every attribute at 3
  BLosujCechyClick(sheet, random);
  EXPECT_EQ(sheet.TraitValue(T::Plywanie), 3);
  // The skill points are recomputed from the new attributes, and the 5 already spent are taken off
  // again.
  EXPECT_EQ(sheet.Text(F::EUmiejetnosci), std::to_string((3 + 3) * 3 + 15 - 5));
  EXPECT_EQ(sheet.Text(F::EIloscU), std::to_string(3 * 3 - 1));
  EXPECT_EQ(sheet.Text(F::EZyw), "29");
  EXPECT_EQ(sheet.Text(F::Eudzw), "25");
  EXPECT_EQ(sheet.Lines(TLinesField::Mczary), otv::TPackedLines{"Knebel"});
}

TEST(RandomRoll, LimitsThatLeaveNoLevelKeepTheAttributeAsItIs) {
  TRuledSheet sheet;
  // Kondycja needs at least 7, which no draw from 0 to 5 reaches, so its 8 stays. Sila's range is
  // empty, so it stays at 1.
  sheet.SetTraitMax(T::Kondycja, 9);
  sheet.SetTraitMin(T::Kondycja, 7);
  sheet.SetTraitValue(T::Kondycja, 8);
  sheet.SetTraitMin(T::Sila, 3);  // a maximum below the minimum
  sheet.SetTraitMax(T::Sila, 2);
  TScriptedRandom random;
  random.draws = {2};
  BLosujCechyClick(sheet, random);
  EXPECT_EQ(sheet.TraitValue(T::Kondycja), 8);
  EXPECT_EQ(sheet.TraitValue(T::Sila), 1);
  EXPECT_EQ(sheet.TraitValue(T::Zmysly), 2);
  EXPECT_EQ(sheet.pools.PunktyWatrosc2, 35 + 7 * 2);
}

TEST(RandomRoll, ASourceThatNeverGivesAFittingLevelCannotHoldTheRoll) {
  // Levels above the blank sheet's maximum 4, or outside 0 to 5 altogether.
  for (int draw : {5, 9, -1}) {
    SCOPED_TRACE(draw);
    TRuledSheet sheet;
    sheet.SetTraitValue(T::Zmysly, 2);
    TScriptedRandom random;
    random.draws = {draw};
    BLosujCechyClick(sheet, random);
    EXPECT_EQ(sheet.TraitValue(T::Zmysly), 2);
    EXPECT_EQ(sheet.TraitValue(T::Kondycja), 1);
    EXPECT_EQ(sheet.Text(F::EPozostalo), "0");
  }
}

TEST(RandomRoll, AfterADwarfTemplateTheRaceLimitsHold) {
  TRuledSheet sheet;
  // Item 5 is the dwarf with levels above 4 allowed: Kondycja at least 3, Oglada capped at 2,
  // Poruszanie at 3.
  TRaceDialogState dwarf{5, "Krasnolud", true};
  ResetCharacter(sheet, dwarf);
  TLinearCongruentialRandom random(12345);
  for (int roll = 0; roll < 200; ++roll) {
    BLosujCechyClick(sheet, random);
    ASSERT_GE(sheet.TraitValue(T::Kondycja), 3);
    ASSERT_LE(sheet.TraitValue(T::Oglada), 2);
    ASSERT_LE(sheet.TraitValue(T::Poruszanie), 3);
    // The general maximum is 9, yet no roll goes above 5.
    for (TTraitId id : Attributes())
      ASSERT_LE(sheet.TraitValue(id), 5);
  }
}

}  // namespace
}  // namespace ostrogar
