/*
 * Checks the attribute point rules. Raising an attribute from level L-1 to L costs L points from
 * PozostalePunkty, and lowering it refunds the same amount. Raising SPunkty adds to that pool and
 * to its copy. Intelekt and Wola also feed the skill counters, and any counter below zero is shown
 * red until a later step lifts it.
 */
#include "generator/rules/attribute_rules.h"

#include <gtest/gtest.h>

#include "tests/support/ruled_sheet.h"

namespace ostrogar {
namespace {

using namespace testing::rule_tests;

TEST(AttributeRules, CostFromLevelOne) {
  // The sum 2 + 3 + … + level: level 4 gives 2 + 3 + 4 = 9. Levels 0 and 1 and negative levels
  // cost nothing.
  const int expected[] = {0, 0, 2, 5, 9, 14, 20, 27, 35, 44};
  for (int level = 0; level <= 9; ++level) {
    EXPECT_EQ(CostFromLevelOne(level), expected[level]) << "level " << level;
  }
  EXPECT_EQ(CostFromLevelOne(-3), 0);
}

TEST(AttributeRules, EachLevelCostsItsNumber) {
  TRuledSheet sheet;
  sheet.SetTraitMax(T::Kondycja, 9);
  // Kondycja starts at 1 with 26 points: raising it to 2 leaves 24, then 21, 17, 12, 6, and
  // raising it to 7 leaves -1.
  const int leftAfterEachStepUp[] = {24, 21, 17, 12, 6, -1};
  for (int left : leftAfterEachStepUp) {
    sheet.StepTrait(T::Kondycja, D::StepUp);
    EXPECT_EQ(sheet.Text(F::EPozostalo), std::to_string(left));
  }
  sheet.StepTrait(T::Kondycja, D::StepDown);  // 7 to 6 gives back 7
  EXPECT_EQ(sheet.pools.PozostalePunkty, 6);
}

TEST(AttributeRules, OverspendingTurnsPozostaloRedAndARefundTurnsItBack) {
  TRuledSheet sheet;
  sheet.SetTraitValue(T::SPunkty, 9);  // a jump costs the target's price step only: 26 - 26 = 0
  sheet.pools.PozostalePunkty = 0;
  sheet.StepTrait(T::SPunkty, D::StepUp);
  sheet.StepTrait(T::Kondycja, D::StepUp);  // 1 point left, 2 charged
  EXPECT_EQ(sheet.Text(F::EPozostalo), "-1");
  EXPECT_TRUE(sheet.Red(F::EPozostalo));
  // The second SPunkty step adds 1 point, bringing the counter back to 0 and out of red.
  sheet.StepTrait(T::SPunkty, D::StepUp);
  EXPECT_EQ(sheet.Text(F::EPozostalo), "0");
  EXPECT_FALSE(sheet.Red(F::EPozostalo));
}

// One SPunkty step adds 1 to the points left (26 to 27) and raises PunktyWatrosc2 to 36. At 99 the
// step is refused and neither counter moves.
TEST(AttributeRules, TheBudgetMovesThePointsLeftAndItsCopy) {
  TRuledSheet sheet;
  sheet.StepTrait(T::SPunkty, D::StepUp);
  EXPECT_EQ(sheet.pools.PozostalePunkty, 27);
  EXPECT_EQ(sheet.pools.PunktyWatrosc2, 36);
  sheet.SetTraitValue(T::SPunkty, 99);
  sheet.pools.PunktyWatrosc2 = 99;
  const auto left = sheet.pools.PozostalePunkty;
  sheet.StepTrait(T::SPunkty, D::StepUp);  // at 99: nothing moves
  EXPECT_EQ(sheet.pools.PozostalePunkty, left);
  EXPECT_EQ(sheet.pools.PunktyWatrosc2, 99);
  EXPECT_EQ(sheet.TraitValue(T::SPunkty), 99);
}

// Raising Intelekt from 1 to 2 costs 2 points and adds 3 skill points and 3 skills; lowering it
// reverses all three counters.
TEST(AttributeRules, IntelektBuysSkillPointsAndSkills) {
  TRuledSheet sheet;
  sheet.StepTrait(T::Intelekt, D::StepUp);
  EXPECT_EQ(sheet.Text(F::EPozostalo), "24");
  EXPECT_EQ(sheet.Text(F::EUmiejetnosci), "24");
  EXPECT_EQ(sheet.Text(F::EIloscU), "6");
  sheet.StepTrait(T::Intelekt, D::StepDown);
  EXPECT_EQ(sheet.Text(F::EPozostalo), "26");
  EXPECT_EQ(sheet.Text(F::EUmiejetnosci), "21");
  EXPECT_EQ(sheet.Text(F::EIloscU), "3");
}

TEST(AttributeRules, WolaBuysSkillPointsAndMovesTheMagicalDefences) {
  TRuledSheet sheet;
  sheet.SetTraitValue(T::Magia, 1);
  // Each Wola step adds 3 skill points, even when the modifier stays the same.
  sheet.StepTrait(T::Wola, D::StepUp);  // 1 to 2: the modifier stays 1
  EXPECT_EQ(sheet.Text(F::EUmiejetnosci), "24");
  EXPECT_EQ(sheet.Text(F::MMod), "1");
  sheet.StepTrait(T::Wola, D::StepUp);  // 2 to 3
  EXPECT_EQ(sheet.Text(F::EUmiejetnosci), "27");
  EXPECT_EQ(sheet.Text(F::MMod), "2");
  EXPECT_EQ(sheet.Text(F::MC), "3");
  EXPECT_EQ(sheet.Text(F::MM), "2");
  EXPECT_EQ(sheet.Text(F::MZ), "2");
}

// A fresh sheet has Intelekt at its lowest level, so this step is refused and no counter changes.
TEST(AttributeRules, AStepAtABoundChangesNoCounter) {
  TRuledSheet sheet;
  sheet.StepTrait(T::Intelekt, D::StepDown);
  EXPECT_EQ(sheet.pools.PozostalePunkty, 26);
  EXPECT_EQ(sheet.pools.umiejetnosci_punkty, 21);
  EXPECT_EQ(sheet.pools.ilosc_umiejetnossci, 3);
}

TEST(AttributeRules, LoweringIntelektCanDriveTheSkillCountsNegativeAndRed) {
  TRuledSheet sheet;
  sheet.StepTrait(T::Intelekt, D::StepUp);
  sheet.pools.umiejetnosci_punkty = 1;
  sheet.pools.ilosc_umiejetnossci = 2;
  // Lowering Intelekt takes 3 from each counter, so 1 becomes -2 and 2 becomes -1, and raising it
  // again puts back 3.
  sheet.StepTrait(T::Intelekt, D::StepDown);
  EXPECT_EQ(sheet.Text(F::EUmiejetnosci), "-2");
  EXPECT_EQ(sheet.Text(F::EIloscU), "-1");
  EXPECT_TRUE(sheet.Red(F::EUmiejetnosci));
  EXPECT_TRUE(sheet.Red(F::EIloscU));
  sheet.StepTrait(T::Intelekt, D::StepUp);
  EXPECT_FALSE(sheet.Red(F::EUmiejetnosci));
  EXPECT_FALSE(sheet.Red(F::EIloscU));
}

}  // namespace
}  // namespace ostrogar
