/*
 * Tests the values the rules derive from attributes and skills: the texts of a blank sheet, a
 * table for every attribute level from 1 to 9, the split of vitality into four health stages and
 * the points between them, combat points, and which spinner releases recompute which group. Most
 * tests set trait values on a TRuledSheet directly and then call RecomputeDerived, or click
 * spinners so that the release does the recomputing. A keyboard step through StepTrait changes
 * only the value, and the derived texts stay as they were until a release or a full recomputation.
 */
#include "generator/rules/derived.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "tests/support/ruled_sheet.h"

namespace ostrogar {
namespace {

using namespace testing::rule_tests;

// Reads the text as it stands; nothing is recomputed here, so a test sees old values unless a
// release or RecomputeDerived ran first.
std::string Shown(const TCharacterSheet& sheet, F field) {
  return sheet.Text(field);
}

// A fresh sheet with every attribute at 1 and nothing bought must already show these texts, with
// no click and no explicit recomputation.
TEST(Derived, CreationValues) {
  TRuledSheet sheet;
  const std::pair<F, const char*> expected[] = {
      {F::FMod, "1"},         {F::FD, "1"},          {F::FB, "1"},
      {F::FW, "1"},           {F::MMod, "1"},        {F::MC, "1"},
      {F::MM, "1"},           {F::MZ, "1"},          {F::Eszm, "24"},
      {F::Eszybw, "10"},      {F::Eudzw, "15"},      {F::Eudzwm, "40"},
      {F::EZyw, "23"},        {F::EPW, "4"},         {F::EPM, "4"},
      {F::EZdrowy, "6"},      {F::EPoobijany, "12"}, {F::EPokaleczony, "18"},
      {F::EUmierajacy, "23"}, {F::EPozostalo, "26"}, {F::EUmiejetnosci, "21"},
      {F::EIloscU, "3"},
  };
  for (const auto& [field, text] : expected) {
    // The field is printed as its enum number so a failure names the pair that broke.
    EXPECT_EQ(Shown(sheet, field), text) << "field " << static_cast<int>(field);
  }
}

// Each row puts all nine attributes at one level. The rows rise in fixed steps: marching by 8 (24,
// 32, 40), load by 5, maximum load by 50, vitality by 3, and the modifier only every second level
// (1, 1, 2, 2, 3).
TEST(Derived, ValuesByLevel) {
  const struct {
    int level;
    const char *modifier, *marching, *combatSpeed, *load, *maxLoad, *vitality;
    const char* stages[4];
  } rows[] = {
      {1, "1", "24", "10", "15", "40", "23", {"6", "12", "18", "23"}},
      {2, "1", "32", "15", "20", "90", "26", {"7", "14", "20", "26"}},
      {3, "2", "40", "20", "25", "140", "29", {"8", "15", "22", "29"}},
      {4, "2", "48", "25", "30", "190", "32", {"8", "16", "24", "32"}},
      {5, "3", "56", "30", "35", "240", "35", {"9", "18", "27", "35"}},
      {6, "3", "64", "35", "40", "290", "38", {"10", "20", "29", "38"}},
      {7, "4", "72", "40", "45", "340", "41", {"11", "21", "31", "41"}},
      {8, "4", "80", "45", "50", "390", "44", {"11", "22", "33", "44"}},
      {9, "5", "88", "50", "55", "440", "47", {"12", "24", "36", "47"}},
  };
  for (const auto& row : rows) {
    TRuledSheet sheet;
    for (TTraitId id : Attributes()) {
      // The maximum is raised first so that levels 5 to 9 fit inside the trait's range.
      sheet.SetTraitMax(id, 9);
      sheet.SetTraitValue(id, row.level);
    }
    // The values were set directly rather than clicked, so the derived texts are computed here in
    // one pass.
    RecomputeDerived(sheet);
    SCOPED_TRACE(row.level);
    EXPECT_EQ(Shown(sheet, F::FMod), row.modifier);
    EXPECT_EQ(Shown(sheet, F::MMod), row.modifier);
    EXPECT_EQ(Shown(sheet, F::Eszm), row.marching);
    EXPECT_EQ(Shown(sheet, F::Eszybw), row.combatSpeed);
    EXPECT_EQ(Shown(sheet, F::Eudzw), row.load);
    EXPECT_EQ(Shown(sheet, F::Eudzwm), row.maxLoad);
    EXPECT_EQ(Shown(sheet, F::EZyw), row.vitality);
    EXPECT_EQ(Shown(sheet, F::EZdrowy), row.stages[0]);
    EXPECT_EQ(Shown(sheet, F::EPoobijany), row.stages[1]);
    EXPECT_EQ(Shown(sheet, F::EPokaleczony), row.stages[2]);
    EXPECT_EQ(Shown(sheet, F::EUmierajacy), row.stages[3]);
  }
}

// Vitality is cut into four parts, and the earlier parts take the remainder: 23 gives parts 6, 6,
// 6, 5, so its thresholds share their first three with 24's. A negative vitality splits the same
// way, -5 giving parts -1, -1, -1, -2.
TEST(Derived, SplitVitalityPutsTheLargerPartsFirst) {
  EXPECT_EQ(SplitVitality(23), (std::array<std::int32_t, 4>{6, 12, 18, 23}));
  EXPECT_EQ(SplitVitality(24), (std::array<std::int32_t, 4>{6, 12, 18, 24}));
  EXPECT_EQ(SplitVitality(0), (std::array<std::int32_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(SplitVitality(-5), (std::array<std::int32_t, 4>{-1, -2, -3, -5}));
}

// The stages hold the points between their thresholds, so they add up to the vitality; an
// edited file's thresholds out of order, or at the ends of the range, give empty stages and no
// overflow.
TEST(Derived, HealthStagePointsUndoTheRunningSums) {
  using Limits = std::array<std::int32_t, 4>;
  using Points = std::array<std::int64_t, 4>;
  // The extreme limits check that the subtraction between thresholds stays within range.
  constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
  // Each stage gets its threshold minus the highest of zero and the earlier thresholds, never less
  // than zero. For 10, 5, 12, 12: 10, then 0 because 5 is below 10, then 12 - 10 = 2, then 0. For
  // the extremes, kMost - 0 = kMost, and the points are 64-bit.
  const struct {
    Limits limits;
    Points points;
  } rows[] = {
      {SplitVitality(29), {8, 7, 7, 7}},
      {SplitVitality(0), {0, 0, 0, 0}},
      {SplitVitality(-5), {0, 0, 0, 0}},
      {{10, 5, 12, 12}, {10, 0, 2, 0}},
      {{kLeast, kMost, kLeast, kMost}, {0, kMost, 0, 0}},
  };
  for (const auto& row : rows) {
    // The limits are printed so a failing row can be told apart.
    SCOPED_TRACE(::testing::PrintToString(row.limits));
    EXPECT_EQ(HealthStagePoints(row.limits), row.points);
  }
}

TEST(Derived, CombatPointsTakeTheBestFightingSkillAndTheDryadBonus) {
  TRuledSheet sheet;
  sheet.SetTraitValue(T::Walkabronia, 3);
  sheet.SetTraitValue(T::Zwinnosc, 2);
  RecomputeDerived(sheet);
  EXPECT_EQ(Shown(sheet, F::EPW), "12");  // 2 x (3 + 2 + 1)
  // The dryad bonus is written straight into the pool, so it shows only after the next
  // recomputation: EPW goes from 12 to 17, and EPM from its starting 4 to 9.
  sheet.pools.driada_dod_punkty = 5;
  RecomputeDerived(sheet);
  EXPECT_EQ(Shown(sheet, F::EPW), "17");
  EXPECT_EQ(Shown(sheet, F::EPM), "9");
}

// With Walkawrecz at 2, FW reads 3 while FMod is 1 and reads 4 once FMod becomes 2.
TEST(Derived, ZwinnoscMovesThePhysicalDefencesEveryOtherLevel) {
  TRuledSheet sheet;
  sheet.SetTraitValue(T::Walkawrecz, 2);
  sheet.Click(T::Zwinnosc, D::StepUp);  // 1 to 2: the modifier stays 1
  EXPECT_EQ(Shown(sheet, F::FMod), "1");
  EXPECT_EQ(Shown(sheet, F::FW), "3");
  sheet.Click(T::Zwinnosc, D::StepUp);  // 2 to 3
  EXPECT_EQ(Shown(sheet, F::FMod), "2");
  EXPECT_EQ(Shown(sheet, F::FD), "2");
  EXPECT_EQ(Shown(sheet, F::FB), "2");
  EXPECT_EQ(Shown(sheet, F::FW), "4");
}

TEST(Derived, ReleasesRecomputeTheirGroup) {
  TRuledSheet sheet;
  // A keyboard step raises Magia, but MC and EPM keep their old texts until the release.
  sheet.StepTrait(T::Magia, D::StepUp);
  EXPECT_EQ(Shown(sheet, F::MC), "1");  // not before the release
  EXPECT_EQ(Shown(sheet, F::EPM), "4");
  sheet.ReleaseSpinner(T::Magia);
  // The release recomputes the skill group, and MC and EPM then read 2 and 6.
  EXPECT_EQ(Shown(sheet, F::MC), "2");
  EXPECT_EQ(Shown(sheet, F::EPM), "6");

  // Oglada has no release rule, so its click leaves every derived text unchanged.
  sheet.Click(T::Oglada, D::StepUp);
  EXPECT_EQ(Shown(sheet, F::EZyw), "23");
  EXPECT_EQ(Shown(sheet, F::EPW), "4");
}

// The release once showed 15 x Sila as the load, so the same character carried 45 kg before a
// save and 25 kg after loading it again.
TEST(Derived, TheAttributeReleaseAndTheFullRecomputationAgreeOnTheLoad) {
  TRuledSheet sheet;
  // Two steps take Sila from 1 to 3. The load and maximum load then read 25 and 140, the level-3
  // row of the table, and the full recomputation that follows must agree.
  sheet.Click(T::Sila, D::StepUp, 2);
  EXPECT_EQ(Shown(sheet, F::Eudzw), "25");
  EXPECT_EQ(Shown(sheet, F::Eudzwm), "140");
  RecomputeDerived(sheet);
  EXPECT_EQ(Shown(sheet, F::Eudzw), "25");
}

// Which spinners recompute on release is the game's rule: a value that starts reading another
// trait must show up here.
TEST(Derived, ReleaseRulesServeTheSpinnersOfTheirGroups) {
  // The six attributes whose release runs SKondycjaMouseUp; Zmysly, Intelekt and Oglada are left
  // out on purpose.
  const std::set<TTraitId> attributes = {T::Kondycja,  T::Poruszanie, T::Sila,
                                         T::Zrecznosc, T::Zwinnosc,   T::Wola};
  // Skills whose release runs SWalkabroniaMouseUp. Any other rated value must have no release rule
  // at all.
  const std::set<TTraitId> skills = {T::Rzucanie,    T::Strzelanie, T::Modlitwy, T::Magia,
                                     T::Walkabronia, T::Walkawrecz, T::Znaki,    T::Koncentracja};
  for (TTraitId id : RatedValues()) {
    TReleaseRule expected = nullptr;
    if (attributes.contains(id)) expected = SKondycjaMouseUp;
    if (skills.contains(id)) expected = SWalkabroniaMouseUp;
    // The release table counts from zero, while Position counts from 1.
    EXPECT_EQ(StandardRules().release[static_cast<std::size_t>(Position(id) - 1)], expected)
        << "trait " << Position(id);
  }
}

TEST(Derived, KeyboardStepsLeaveTheDerivedValuesUntilTheNextRelease) {
  TRuledSheet sheet;
  // The keyboard step leaves EZyw at 23. The next click releases another attribute, and its
  // recomputation picks up the earlier Kondycja step as well, reaching 26.
  sheet.StepTrait(T::Kondycja, D::StepUp);
  EXPECT_EQ(Shown(sheet, F::EZyw), "23");
  sheet.Click(T::Poruszanie, D::StepUp);
  EXPECT_EQ(Shown(sheet, F::EZyw), "26");
  EXPECT_EQ(Shown(sheet, F::EUmierajacy), "26");
}

}  // namespace
}  // namespace ostrogar
