/*
 * Tests how stepping a skill charges the skill points, the count of skills that may still be taken
 * and, for a human, the bonus pool punc_poz. HumanSheet builds a human with the bonus. The tests
 * check which skills count as innate or owned, and that innate skills spend the bonus before the
 * skill points and refill it first on the way down. They also check that a level costs its own
 * number, that taking a skill uses up one count, and that a direct SetTraitValue charges only for
 * its target level.
 */
#include "generator/rules/skill_rule.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/ruled_sheet.h"

namespace ostrogar {
namespace {

using namespace testing::rule_tests;

// A human with the bonus: innate skills Unik, Wigor and Walkabronia at 1, Jwsp at 2.
class HumanSheet : public TRuledSheet {
 public:
  HumanSheet() {
    for (auto [skill, level] :
         {std::pair{T::Unik, 1}, {T::Wigor, 1}, {T::Walkabronia, 1}, {T::Jwsp, 2}}) {
      // Minimum and value at the same level, with no mark against it, is what makes the skill
      // innate.
      SetTraitMin(skill, level);
      SetTraitValue(skill, level);
    }
    // The pools are cleared and then given the human row's starting values: a bonus of 5, 21 skill
    // points and 3 skills.
    pools = {};
    pools.czlowiek = true;
    pools.punc_poz = 5;
    pools.umiejetnosci_punkty = 21;
    pools.ilosc_umiejetnossci = 3;
  }
};

// Both sheets and the bonus ask these two; a negative level comes only from an edited file.
TEST(SkillRule, InnateAndHadSkills) {
  // Innate means at the floor and not marked by NieWrodzona. Having the skill means any level
  // other than 0, including a negative one. For a human, bonus eligibility follows innateness.
  const struct {
    const char* name;
    int floor;
    std::int32_t notInnate;
    int level;
    bool innate;
    bool had;
  } rows[] = {
      {"racial, at its floor", 1, 0, 1, true, true},
      {"racial, marked not innate by a file", 1, 1, 1, false, true},
      {"bought", 0, 0, 2, false, true},
      {"none", 0, 0, 0, false, false},
      {"negative from an edited file", 0, 0, -1, false, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TRuledSheet sheet;
    sheet.SetTraitMin(T::Unik, std::min(row.floor, row.level));  // to hold a negative level
    sheet.SetTraitValue(T::Unik, row.level);
    sheet.SetTraitMin(T::Unik, row.floor);
    sheet.SetNieWrodzona(T::Unik, row.notInnate);
    EXPECT_EQ(IsInnate(sheet, T::Unik), row.innate);
    EXPECT_EQ(HasSkill(sheet, T::Unik), row.had);
    sheet.pools.czlowiek = true;
    EXPECT_EQ(IsBonusEligible(sheet, T::Unik), row.innate);
  }
}

// A level costs its own number and an innate skill pays from the bonus first: 1 to 2 costs 2 out
// of 5. With only 1 left, 1 goes to the bonus and 1 to the skill points. A step down refunds the
// level left, filling the bonus up to 5 before the skill points: 2 to 1 with 4 left gives 1 to the
// bonus and 1 back.
TEST(SkillRule, TheHumanBonusIsPaidFirstAndRefilledFirst) {
  const struct {
    const char* name;
    TTraitId skill;
    int from;
    int bonusBefore;
    D step;
    int bonusAfter;
    int skillPointsAfter;
  } cases[] = {
      {"1 to 2 takes 2 of 5", T::Unik, 1, 5, D::StepUp, 3, 21},
      {"2 to 3 takes the last 3", T::Unik, 2, 3, D::StepUp, 0, 21},
      {"3 to 4 costs 4 skill points", T::Unik, 3, 0, D::StepUp, 0, 17},
      {"with 1 left, 1 to 2 takes 1 and 1", T::Wigor, 1, 1, D::StepUp, 0, 20},
      {"3 to 2 gives 3 back to the bonus", T::Unik, 3, 0, D::StepDown, 3, 21},
      {"2 to 1 with 4 left: 1 to the bonus, 1 back", T::Unik, 2, 4, D::StepDown, 5, 22},
      {"a full bonus leaves the refund to the skill points", T::Unik, 3, 5, D::StepDown, 5, 24},
      {"a non-racial skill is paid from the skill points", T::Plywanie, 1, 5, D::StepUp, 5, 19},
  };
  for (const auto& c : cases) {
    HumanSheet sheet;
    sheet.SetTraitMax(c.skill, 9);
    sheet.SetTraitValue(c.skill, c.from);
    // SetTraitValue charges the pools itself, as the last test shows, so the starting pools are
    // set again after it.
    sheet.pools.punc_poz = c.bonusBefore;
    sheet.pools.umiejetnosci_punkty = 21;
    sheet.pools.ilosc_umiejetnossci = 3;
    sheet.StepTrait(c.skill, c.step);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(sheet.pools.punc_poz, c.bonusAfter);
    EXPECT_EQ(sheet.pools.umiejetnosci_punkty, c.skillPointsAfter);
    EXPECT_EQ(sheet.Text(F::LPunc), std::to_string(c.bonusAfter));
    EXPECT_EQ(sheet.Text(F::EUmiejetnosci), std::to_string(c.skillPointsAfter));
    EXPECT_EQ(sheet.pools.ilosc_umiejetnossci, 3);
  }
}

// Marked as not innate, or on a sheet that is not human, the same 1 to 2 step costs 2 skill
// points, 21 to 19, and the bonus stays 5.
TEST(SkillRule, ForcedNotInnateAndNonHumanRacialSkillsPayFromTheSkillPoints) {
  HumanSheet forced;
  forced.SetNieWrodzona(T::Unik, 1);
  forced.StepTrait(T::Unik, D::StepUp);
  EXPECT_EQ(forced.pools.punc_poz, 5);
  EXPECT_EQ(forced.pools.umiejetnosci_punkty, 19);

  HumanSheet notHuman;
  notHuman.pools.czlowiek = false;
  notHuman.StepTrait(T::Unik, D::StepUp);
  EXPECT_EQ(notHuman.pools.punc_poz, 5);
  EXPECT_EQ(notHuman.pools.umiejetnosci_punkty, 19);
}

TEST(SkillRule, TakingASkillUsesOneSkillAndLevelsCostTheirNumber) {
  TRuledSheet sheet;
  // Taking a skill from 0 to 1 costs no points but uses one of the 3 allowed skills, and dropping
  // it gives that skill back.
  sheet.StepTrait(T::Plywanie, D::StepUp);
  EXPECT_EQ(sheet.Text(F::EUmiejetnosci), "21");
  EXPECT_EQ(sheet.Text(F::EIloscU), "2");
  sheet.StepTrait(T::Plywanie, D::StepDown);
  EXPECT_EQ(sheet.Text(F::EIloscU), "3");

  sheet.StepTrait(T::Plywanie, D::StepUp);
  // Levels 2, 3 and 4 cost 2, 3 and 4, taking the points from 21 to 19, 16 and 12.
  for (int points : {19, 16, 12}) {
    sheet.StepTrait(T::Plywanie, D::StepUp);
    EXPECT_EQ(sheet.pools.umiejetnosci_punkty, points);
  }
  sheet.StepTrait(T::Plywanie, D::StepUp);  // at the maximum 4: nothing is charged
  EXPECT_EQ(sheet.pools.umiejetnosci_punkty, 12);
  EXPECT_EQ(sheet.TraitValue(T::Plywanie), 4);
}

TEST(SkillRule, TakingMoreSkillsThanAllowedGoesNegativeAndRed) {
  TRuledSheet sheet;
  // Four new skills against 3 allowed push the count to -1. Going back down to 3 skills clears the
  // red.
  for (TTraitId skill : {T::Plywanie, T::Wigor, T::Empatia, T::Tortury}) {
    sheet.StepTrait(skill, D::StepUp);
  }
  EXPECT_EQ(sheet.TraitValue(T::Tortury), 1);
  EXPECT_EQ(sheet.Text(F::EIloscU), "-1");
  EXPECT_TRUE(sheet.Red(F::EIloscU));
  sheet.StepTrait(T::Tortury, D::StepDown);
  EXPECT_FALSE(sheet.Red(F::EIloscU));
}

TEST(SkillRule, AProgramJumpIsChargedByItsTargetAlone) {
  TRuledSheet sheet;
  // A jump from 0 straight to 2 takes only the level-2 cost, 21 to 19, and leaves the skill count
  // at 3, while a click from 0 would have used one.
  sheet.SetTraitValue(T::Plywanie, 2);
  EXPECT_EQ(sheet.pools.umiejetnosci_punkty, 19);
  EXPECT_EQ(sheet.pools.ilosc_umiejetnossci, 3);
}

}  // namespace
}  // namespace ostrogar
