/*
 * Checks the maneuver tab. Showing the tab enables only the items whose minimum level the
 * governing skill reaches, and it drops taken items that now lie above the skill, refunding their
 * cost. Checking or unchecking an item moves its cost between the skill point pool and the
 * counters EMan1 and Eman2. The counters wrap at 32 bits, a failed check puts the item back and
 * announces the list, and a show that changes nothing keeps the item storage shared with earlier
 * snapshots. ManeuverSheet supplies one small catalogue per list and 10 skill points.
 */
#include "generator/powers/maneuver_tab.h"

#include <gtest/gtest.h>

#include <fstream>
#include <variant>
#include <vector>

#include "generator/model/conversion.h"
#include "generator/powers/maneuver_catalogue.h"
#include "tests/support/ruled_sheet.h"

namespace ostrogar {
namespace {

using T = TTraitId;
using F = TTextField;
using D = TStepDirection;
using L = TManeuverListId;
using testing::TRuledSheet;

// Hand-to-hand maneuvers of minimum levels 1, 2 and 3, and one of each other kind.
class ManeuverSheet : public TRuledSheet {
 public:
  // Each record is {name, cost, minimum level}: Chwyt costs 3 from level 1, Podcięcie 2 from level
  // 2, and Dźwignia 4 from level 3.
  ManeuverSheet() {
    SetManeuverCatalogue(L::LMan_ww, {{"Chwyt", 3, 1}, {"Podcięcie", 2, 2}, {"Dźwignia", 4, 3}});
    SetManeuverCatalogue(L::LMan_wb, {{"Finta", 1, 2}});
    SetManeuverCatalogue(L::LMan_ws, {{"Strzał mierzony", 2, 1}});
    SetManeuverCatalogue(L::LMan_wr, {{"Rzut z obrotu", 2, 1}});
    pools.umiejetnosci_punkty = 10;
  }
  bool Enabled(L list, std::size_t item) const { return Maneuvers(list).items[item].enabled; }
  // The visible check mark must agree with the recorded Checked state before that state is
  // trusted.
  bool Taken(L list, std::size_t item) const {
    const auto& maneuvers = Maneuvers(list);
    EXPECT_EQ(maneuvers.items[item].checkMark, maneuvers.items[item].Checked);
    return maneuvers.items[item].Checked;
  }
};

// Finta needs level 2, which Walkabronia does not reach on a fresh sheet, so it stays disabled as
// well.
TEST(ManeuverTab, ShowingTheTabDisablesManeuversAboveTheSkill) {
  ManeuverSheet sheet;
  sheet.SetTraitValue(T::Walkawrecz, 1);
  TabManewryShow(sheet);
  EXPECT_TRUE(sheet.Enabled(L::LMan_ww, 0));
  EXPECT_FALSE(sheet.Enabled(L::LMan_ww, 1));
  EXPECT_FALSE(sheet.Enabled(L::LMan_ww, 2));
  EXPECT_FALSE(sheet.Enabled(L::LMan_wb, 0));
  sheet.SetTraitValue(T::Walkawrecz, 2);  // a level equal to the minimum is enough
  TabManewryShow(sheet);
  EXPECT_TRUE(sheet.Enabled(L::LMan_ww, 1));
}

// Both counters show the total spent, 3, and the pool falls from 10 to 7. Unchecking returns both
// to where they started.
TEST(ManeuverTab, TakingAndDroppingMovesThePoints) {
  ManeuverSheet sheet;
  ManeuverClickCheck(sheet, L::LMan_ww, 0, true);
  EXPECT_TRUE(sheet.Taken(L::LMan_ww, 0));
  EXPECT_EQ(sheet.Text(F::EMan1), "3");
  EXPECT_EQ(sheet.Text(F::Eman2), "3");
  EXPECT_EQ(sheet.pools.umiejetnosci_punkty, 7);
  EXPECT_EQ(sheet.Text(F::EUmiejetnosci), "7");
  ManeuverClickCheck(sheet, L::LMan_ww, 0, false);
  EXPECT_FALSE(sheet.Taken(L::LMan_ww, 0));
  EXPECT_EQ(sheet.Text(F::EMan1), "0");
  EXPECT_EQ(sheet.pools.umiejetnosci_punkty, 10);
}

// Unchecking an item that was never taken must not refund anything.
TEST(ManeuverTab, ACheckThatMatchesTheRecordChangesNothing) {
  ManeuverSheet sheet;
  ManeuverClickCheck(sheet, L::LMan_ww, 0, false);
  EXPECT_EQ(sheet.Text(F::EMan1), "0");
  EXPECT_EQ(sheet.pools.umiejetnosci_punkty, 10);
}

// With 2 points left, a cost of 3 is still taken; the pool shows -1 and is coloured red.
TEST(ManeuverTab, OverspendingIsAllowedAndRed) {
  ManeuverSheet sheet;
  sheet.pools.umiejetnosci_punkty = 2;
  ManeuverClickCheck(sheet, L::LMan_ww, 0, true);
  EXPECT_EQ(sheet.Text(F::EUmiejetnosci), "-1");
  EXPECT_TRUE(sheet.Red(F::EUmiejetnosci));
}

TEST(ManeuverTab, LoweringTheSkillWithTheMouseDropsAndRefundsAtOnce) {
  ManeuverSheet sheet;
  sheet.SetTraitValue(T::Walkawrecz, 2);
  sheet.pools.umiejetnosci_punkty = 10;
  ManeuverClickCheck(sheet, L::LMan_ww, 1, true);  // Podcięcie, minimum 2, cost 2
  EXPECT_EQ(sheet.pools.umiejetnosci_punkty, 8);

  sheet.StepTrait(T::Walkawrecz, D::StepDown);  // the keyboard: nothing yet
  EXPECT_TRUE(sheet.Taken(L::LMan_ww, 1));
  // Stepping back up restores level 2, so that the mouse click below lowers the skill to 1 again.
  sheet.StepTrait(T::Walkawrecz, D::StepUp);
  sheet.Click(T::Walkawrecz, D::StepDown);  // the mouse: dropped on release
  EXPECT_FALSE(sheet.Taken(L::LMan_ww, 1));
  EXPECT_FALSE(sheet.Enabled(L::LMan_ww, 1));
  EXPECT_EQ(sheet.Text(F::EMan1), "0");
  EXPECT_EQ(sheet.Text(F::Eman2), "0");
  // The skill's own refund of 2 and the maneuver's cost of 2 come back.
  EXPECT_EQ(sheet.pools.umiejetnosci_punkty, 8 + 2 + 2);
}

// A release shows the whole tab again. The other three skills stay at their fresh-sheet levels,
// below each of their first items' minimums, so only the list whose skill was clicked gains its
// first item.
TEST(ManeuverTab, EachListFollowsItsOwnSkillOnRelease) {
  const std::pair<L, T> governed[] = {{L::LMan_ww, T::Walkawrecz},
                                      {L::LMan_wb, T::Walkabronia},
                                      {L::LMan_ws, T::Strzelanie},
                                      {L::LMan_wr, T::Rzucanie}};
  for (const auto& [list, skill] : governed) {
    ManeuverSheet sheet;
    TabManewryShow(sheet);  // every first item needs level 1 or 2
    sheet.Click(skill, D::StepUp, 2);
    for (const auto& [other, otherSkill] : governed) {
      EXPECT_EQ(sheet.Enabled(other, 0), other == list)
          << NameOf(other) << " after a release on " << Position(skill);
    }
  }
}

// Records which fields the window was told about.
class TRecordingObserver : public TSheetObserver {
 public:
  // Keeps every field it is told about, in order, so the last announcement can be checked.
  void FieldChanged(const TFieldId& field) override { changed.push_back(field); }
  std::vector<TFieldId> changed;
};

// EMan1 holds text that is not a number, so adding the cost to it fails with a user error.
TEST(ManeuverTab, AFailedCheckPutsTheItemBackAndTellsTheWindow) {
  ManeuverSheet sheet;
  sheet.SetText(F::EMan1, "dużo");
  TRecordingObserver window;
  sheet.SetObserver(&window);
  EXPECT_THROW(ManeuverClickCheck(sheet, L::LMan_ww, 0, true), TUserError);
  EXPECT_FALSE(sheet.Taken(L::LMan_ww, 0));
  // The window has ticked the item already, so it must hear that the list changed.
  ASSERT_FALSE(window.changed.empty());
  EXPECT_EQ(window.changed.back(), TFieldId(L::LMan_ww));
  sheet.SetObserver(nullptr);
}

// Uses the catalogue with costs and levels at the 32-bit limits, so the counter arithmetic wraps
// in the same way as the skill point pool.
TEST(ManeuverTab, CostsAtThe32BitLimitsWrapAsTheCountersDo) {
  ManeuverSheet sheet;
  std::ifstream file(std::string(OSTROGAR_TEST_DATA) + "/catalogues/extreme_costs.dat",
                     std::ios::binary);
  TManeuverCatalogue catalogue = ReadManeuverCatalogue(file);
  ASSERT_FALSE(catalogue.error);
  sheet.SetManeuverCatalogue(L::LMan_ww, catalogue.lists[0]);
  sheet.SetManeuverCatalogue(L::LMan_wr, catalogue.lists[3]);
  sheet.SetTraitValue(T::Walkawrecz, 1);
  // A level of 5 is still below the minimum of 2147483647 on the fourth list's item.
  sheet.SetTraitValue(T::Rzucanie, 5);
  const std::int32_t points = sheet.pools.umiejetnosci_punkty;

  ManeuverClickCheck(sheet, L::LMan_ww, 0, true);  // 2147483647
  EXPECT_EQ(sheet.Text(F::EMan1), "2147483647");
  ManeuverClickCheck(sheet, L::LMan_ww, 1, true);  // 2147483647 again
  // 2147483647 + 2147483647 = 4294967294, which wraps to -2. The pool loses the same amount and so
  // wraps to points + 2.
  EXPECT_EQ(sheet.Text(F::EMan1), "-2");
  EXPECT_EQ(sheet.Text(F::Eman2), "-2");
  EXPECT_EQ(sheet.pools.umiejetnosci_punkty, points + 2);
  ManeuverClickCheck(sheet, L::LMan_ww, 2, true);  // -2147483648
  // -2 + -2147483648 wraps to 2147483646.
  EXPECT_EQ(sheet.Text(F::EMan1), "2147483646");
  ManeuverClickCheck(sheet, L::LMan_ww, 2, false);
  ManeuverClickCheck(sheet, L::LMan_ww, 2, true);
  // Unchecking and checking again gives the same value, so each wrapping step is undone exactly.
  EXPECT_EQ(sheet.Text(F::EMan1), "2147483646");

  // A minimum level of 2147483647 is above every skill; -2147483648 is below every skill.
  TabManewryShow(sheet);
  EXPECT_FALSE(sheet.Enabled(L::LMan_wr, 0));
  EXPECT_TRUE(sheet.Enabled(L::LMan_ww, 2));

  sheet.SetTraitValue(T::Walkawrecz, 0);
  TabManewryShow(sheet);  // drops the two of minimum level 1 with their refunds
  EXPECT_FALSE(sheet.Taken(L::LMan_ww, 0));
  EXPECT_FALSE(sheet.Taken(L::LMan_ww, 1));
  EXPECT_TRUE(sheet.Taken(L::LMan_ww, 2));
  // Refunding the two dropped costs gives 2147483646 - 2 × 2147483647, which wraps to -2147483648.
  // Unchecking the last item then brings everything back to 0 and the starting pool.
  EXPECT_EQ(sheet.Text(F::EMan1), "-2147483648");
  ManeuverClickCheck(sheet, L::LMan_ww, 2, false);
  EXPECT_EQ(sheet.Text(F::EMan1), "0");
  EXPECT_EQ(sheet.Text(F::Eman2), "0");
  EXPECT_EQ(sheet.pools.umiejetnosci_punkty, points);
}

// Dźwignia is taken at level 3, then EMan1 is overwritten with text that is not a number and the
// skill falls to 0.
TEST(ManeuverTab, ATypedTextInEMan1ThatIsNoNumberMovesNoPoints) {
  ManeuverSheet sheet;
  sheet.SetTraitValue(T::Walkawrecz, 3);
  ManeuverClickCheck(sheet, L::LMan_ww, 2, true);
  sheet.SetText(F::EMan1, "dużo");
  sheet.SetTraitValue(T::Walkawrecz, 0);
  const std::int32_t points = sheet.pools.umiejetnosci_punkty;
  // The unary plus turns each capture-less lambda into a function pointer, so that both elements
  // of the list have one type. Both a check and a show must fail before touching items, pool or
  // text.
  for (auto action : {+[](TCharacterSheet& s) { ManeuverClickCheck(s, L::LMan_ww, 0, true); },
                      +[](TCharacterSheet& s) { TabManewryShow(s); }}) {
    EXPECT_THROW(action(sheet), TUserError);
    EXPECT_FALSE(sheet.Taken(L::LMan_ww, 0));
    EXPECT_TRUE(sheet.Taken(L::LMan_ww, 2));
    EXPECT_EQ(sheet.pools.umiejetnosci_punkty, points);
    EXPECT_EQ(sheet.Text(F::EMan1), "dużo");
  }
}

// Keeps only announcements whose field id holds a maneuver list, ignoring every other field.
class ListObserver : public TSheetObserver {
 public:
  void FieldChanged(const TFieldId& field) override {
    if (std::holds_alternative<TManeuverListId>(field))
      lists.push_back(std::get<TManeuverListId>(field));
  }
  std::vector<TManeuverListId> lists;
};

// Every release of a governing spinner shows the tab again. With a large catalogue that must
// cost nothing when no item changes: no list is announced and the items stay shared with the
// undo step taken before.
TEST(ManeuverTab, AShowThatChangesNoItemAnnouncesNoListAndKeepsTheItemsShared) {
  ManeuverSheet sheet;
  sheet.SetTraitValue(T::Walkawrecz, 2);
  TabManewryShow(sheet);
  ListObserver observer;
  sheet.SetObserver(&observer);
  // The snapshot is taken after a first show at level 2, so the next show finds nothing to change.
  const TSheetState before = sheet.Snapshot();

  TabManewryShow(sheet);
  EXPECT_TRUE(observer.lists.empty());
  for (std::size_t i = 0; i < kManeuverListCount; ++i) {
    EXPECT_TRUE(before.maneuvers[i].items.SharesWith(sheet.Snapshot().maneuvers[i].items));
  }

  // Raising the skill to 3 enables Dźwignia, so only LMan_ww is announced. The records stay shared
  // because only the items change.
  sheet.SetTraitValue(T::Walkawrecz, 3);
  TabManewryShow(sheet);
  EXPECT_EQ(observer.lists, std::vector<TManeuverListId>{L::LMan_ww});
  EXPECT_TRUE(sheet.Enabled(L::LMan_ww, 2));
  EXPECT_FALSE(before.maneuvers[0].items[2].enabled);  // the undo step kept its own copy
  EXPECT_TRUE(before.maneuvers[0].records.SharesWith(sheet.Maneuvers(L::LMan_ww).records));
}

}  // namespace
}  // namespace ostrogar
