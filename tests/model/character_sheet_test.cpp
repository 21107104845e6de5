/*
 * Tests how the character sheet handles trait values and their bounds, text fields, release rules,
 * observer notices and snapshot restore. Each fixture attaches rules in which every change slot
 * holds RecordingRule and the EPozostalo text event holds RecordingPozostaloEvent. What the sheet
 * triggers therefore lands in the global vectors seenChanges and raisedEvents, while
 * RecordingObserver collects the field notices in order. The globals outlive a test, so SetUp
 * clears them, and several tests clear them again to compare only the step under test. The last
 * test builds a bare sheet with no rules to check its starting values.
 */
#include "generator/model/character_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrogar {
namespace {

using T = TTraitId;
using D = TStepDirection;

// What the recording rule saw: the value before the store, the target and the direction.
struct TSeenChange {
  int valueBefore;
  int target;
  D direction;
  // Defaulted equality lets EXPECT_EQ compare whole vectors of seen changes in one assertion.
  bool operator==(const TSeenChange&) const = default;
};

// The recording functions hold no state of their own, so what they see goes into these globals.
std::vector<TSeenChange> seenChanges;
std::vector<std::string> raisedEvents;

// Reads the sheet's value while the rule runs. In the first step case below it reads 1 while the
// target is 2, which shows that the rule runs before the new value is stored.
void RecordingRule(TCharacterSheet& sheet, TTraitId id, int target, D direction) {
  seenChanges.push_back({sheet.TraitValue(id), target, direction});
}

// Records the text as it stands when the event runs, so a test sees both that the event ran and
// which text it saw.
void RecordingPozostaloEvent(TCharacterSheet& sheet) {
  raisedEvents.push_back("EPozostalo " + sheet.Text(TTextField::EPozostalo));
}

// Keeps every notice, duplicates included, so a test can prove that each change is reported
// exactly once.
class RecordingObserver : public TSheetObserver {
 public:
  void FieldChanged(const TFieldId& field) override { fields.push_back(field); }
  std::vector<TFieldId> fields;
};

class CharacterSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    seenChanges.clear();
    raisedEvents.clear();
    TSheetRules rules;
    // Every trait's change slot gets the recorder, so a change to any trait is seen; EPozostalo is
    // the only text event that is wired.
    for (auto& rule : rules.change)
      rule = RecordingRule;
    rules.textChanged[IndexOf(TTextField::EPozostalo)] = RecordingPozostaloEvent;
    sheet.AttachRules(rules);
    sheet.SetObserver(&observer);
  }
  TCharacterSheet sheet;
  RecordingObserver observer;
};

TEST_F(CharacterSheetTest, UserStepsRaiseOneNotificationWithTheirDirection) {
  const struct {
    int min, max, value;
    D step;
    TSeenChange expected;
    int valueAfter;
  } cases[] = {
      {1, 4, 1, D::StepUp, {1, 2, D::StepUp}, 2},
      {1, 4, 3, D::StepDown, {3, 2, D::StepDown}, 2},
      {1, 4, 4, D::StepUp, {4, 5, D::StepNone}, 4},    // at the maximum: nothing moves
      {1, 4, 1, D::StepDown, {1, 0, D::StepNone}, 1},  // at the minimum
      {3, 4, 1, D::StepUp, {1, 2, D::StepUp}, 3},      // below a raised minimum: clamped after
  };
  // Each case starts from fresh bounds and a cleared record, so the cases do not depend on one
  // another.
  for (const auto& c : cases) {
    seenChanges.clear();
    // Widening to 0..9 first lets the starting value be placed even outside the case's bounds; the
    // last case puts 1 below a minimum of 3. Narrowing afterwards leaves the value where it is.
    sheet.SetTraitMin(T::Sila, 0);
    sheet.SetTraitMax(T::Sila, 9);
    sheet.SetTraitValue(T::Sila, c.value);
    sheet.SetTraitMin(T::Sila, c.min);
    sheet.SetTraitMax(T::Sila, c.max);
    // Clearing again drops the notices from the setup, so only the step's own notice is compared.
    seenChanges.clear();
    // At 4 with a maximum of 4, a step up reports target 5 with StepNone and the value stays 4.
    // From 1 with a minimum of 3, the step reports target 2 with StepUp, and the value then lands
    // at 3.
    sheet.StepTrait(T::Sila, c.step);
    EXPECT_EQ(seenChanges, std::vector<TSeenChange>{c.expected}) << "from " << c.value;
    EXPECT_EQ(sheet.TraitValue(T::Sila), c.valueAfter) << "from " << c.value;
  }
}

// Sets Plywanie from 0 to 3 in one notice with StepUp, not in three separate steps.
TEST_F(CharacterSheetTest, AProgramJumpIsOneNotificationWithTheTarget) {
  sheet.SetTraitValue(T::Plywanie, 3);
  EXPECT_EQ(seenChanges, (std::vector<TSeenChange>{{0, 3, D::StepUp}}));
  EXPECT_EQ(sheet.TraitValue(T::Plywanie), 3);
}

// Kondycja starts at 1, like every attribute, so setting it to 1 is not a change.
TEST_F(CharacterSheetTest, SettingTheCurrentValueRaisesNothing) {
  sheet.SetTraitValue(T::Kondycja, 1);
  EXPECT_TRUE(seenChanges.empty());
  EXPECT_TRUE(observer.fields.empty());
}

// Plywanie goes from 0 to 7, past its maximum of 4, and Kondycja from 1 to -3, below its minimum
// of 1. The rule sees the unclamped target with StepNone; the stored values are 4 and 1.
TEST_F(CharacterSheetTest, AJumpBeyondABoundSeesNoDirectionAndIsClamped) {
  sheet.SetTraitValue(T::Plywanie, 7);
  sheet.SetTraitValue(T::Kondycja, -3);
  EXPECT_EQ(seenChanges, (std::vector<TSeenChange>{{0, 7, D::StepNone}, {1, -3, D::StepNone}}));
  EXPECT_EQ(sheet.TraitValue(T::Plywanie), 4);
  EXPECT_EQ(sheet.TraitValue(T::Kondycja), 1);
}

// Raising Kondycja's minimum to 3 leaves its value at 1 and runs no rule.
TEST_F(CharacterSheetTest, BoundsNeverMoveTheValue) {
  sheet.SetTraitMin(T::Kondycja, 3);
  EXPECT_EQ(sheet.TraitValue(T::Kondycja), 1);
  EXPECT_TRUE(seenChanges.empty());
  sheet.SetTraitValue(T::Kondycja, 2);  // the next set moves it, clamped into the new bounds
  EXPECT_EQ(sheet.TraitValue(T::Kondycja), 3);
}

// With a minimum of 5 above a maximum of 2, setting 3 gives 5.
TEST_F(CharacterSheetTest, TheMinimumWinsWhenItExceedsTheMaximum) {
  sheet.SetTraitMin(T::Unik, 5);
  sheet.SetTraitMax(T::Unik, 2);
  sheet.SetTraitValue(T::Unik, 3);
  EXPECT_EQ(sheet.TraitValue(T::Unik), 5);
}

// The rule is told 32767 rather than two billion. A step up from 32767 still reports 32768 with
// StepNone, and the value stays at 32767.
TEST_F(CharacterSheetTest, TargetsBeyondSixteenBitsAreHeldAtTheirLimit) {
  sheet.SetTraitMax(T::Unik, 32767);
  sheet.SetTraitValue(T::Unik, 2'000'000'000);
  EXPECT_EQ(seenChanges.back().target, 32767);
  EXPECT_EQ(sheet.TraitValue(T::Unik), 32767);
  sheet.StepTrait(T::Unik, D::StepUp);
  EXPECT_EQ(seenChanges.back(), (TSeenChange{32767, 32768, D::StepNone}));
  EXPECT_EQ(sheet.TraitValue(T::Unik), 32767);
}

// The second SetNumber with 26 leaves the text the same and raises nothing; "-1" differs, so it
// raises a second event.
TEST_F(CharacterSheetTest, ATextEventRunsOnlyWhenTheTextChanges) {
  sheet.SetNumber(TTextField::EPozostalo, 26);
  sheet.SetNumber(TTextField::EPozostalo, 26);
  sheet.SetText(TTextField::EPozostalo, "-1");
  EXPECT_EQ(raisedEvents, (std::vector<std::string>{"EPozostalo 26", "EPozostalo -1"}));
}

// Number on text that is not an integer throws, and the message quotes the text.
TEST_F(CharacterSheetTest, ReadingANumberFromAFieldThatHoldsNoneIsAConversionError) {
  sheet.SetText(TTextField::EMan1, "abc");
  try {
    sheet.Number(TTextField::EMan1);
    FAIL() << "no error";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "'abc' nie jest poprawną wartością całkowitą");
  }
}

TEST_F(CharacterSheetTest, TheReleaseRunsTheSpinnersReleaseRule) {
  // Static, so the captureless lambda can reach it.
  static std::vector<TTraitId> released;
  TSheetRules rules;
  // The release slots are indexed by Position minus one; Position counts from 1.
  rules.release[Position(T::Magia) - 1] = [](TCharacterSheet&, TTraitId spinner) {
    released.push_back(spinner);
  };
  sheet.AttachRules(rules);
  sheet.ReleaseSpinner(T::Magia);
  sheet.ReleaseSpinner(T::Oglada);  // no release rule
  EXPECT_EQ(released, std::vector<TTraitId>{T::Magia});
}

// Notices arrive in order: Wola's value, LPunc's visibility once although it is set twice, then
// the slider.
TEST_F(CharacterSheetTest, TheObserverHearsOfEveryVisibleChangeOnce) {
  sheet.SetTraitValue(T::Wola, 2);
  sheet.SetVisible(TTextField::LPunc, true);
  sheet.SetVisible(TTextField::LPunc, true);
  sheet.SetSliderPosition(TSliderField::SOS1, 7);  // held at 2
  EXPECT_EQ(observer.fields,
            (std::vector<TFieldId>{T::Wola, TTextField::LPunc, TSliderField::SOS1}));
  EXPECT_EQ(sheet.SliderPosition(TSliderField::SOS1), 2);
}

// A restore puts every field back as it was, runs no rule and no change event, and tells the
// observer of exactly the fields that differ.
TEST_F(CharacterSheetTest, ARestoreBringsBackEveryFieldWithoutRunningARule) {
  // The catalogue is set before the snapshot, so the maneuver calls below have an item 0 to
  // change.
  sheet.SetManeuverCatalogue(TManeuverListId::LMan_wb, {{"Cios", 2, 1}});
  const TSheetState saved = sheet.Snapshot();
  sheet.SetTraitValue(T::Sila, 3);
  sheet.SetTraitMax(T::Plywanie, 6);
  sheet.SetNieWrodzona(T::Plywanie, -1);
  // Writes the pool directly, without a setter; Restore still brings it back to 26.
  sheet.pools.PozostalePunkty = -4;
  sheet.SetText(TTextField::EPozostalo, "-4");
  sheet.SetRed(TTextField::EPozostalo, true);
  sheet.AppendLine(TLinesField::Mczary, "Knebel");
  sheet.SetChecked(TCheckField::CDolacz, true);
  sheet.SetSliderPosition(TSliderField::SOS2, 2);
  sheet.SetManeuverChecked(TManeuverListId::LMan_wb, 0, true);
  sheet.SetManeuverCheckMark(TManeuverListId::LMan_wb, 0, true);
  // Clearing here leaves only what Restore itself triggers.
  seenChanges.clear();
  raisedEvents.clear();
  observer.fields.clear();

  sheet.Restore(saved);
  EXPECT_TRUE(sheet.Snapshot() == saved);
  EXPECT_EQ(sheet.pools.PozostalePunkty, 26);
  EXPECT_TRUE(seenChanges.empty());
  EXPECT_TRUE(raisedEvents.empty());
  // Plywanie is named once although both its maximum and its NieWrodzona changed. The order runs
  // traits, text, lines, check, slider, maneuver list.
  EXPECT_EQ(observer.fields, (std::vector<TFieldId>{T::Sila, T::Plywanie, TTextField::EPozostalo,
                                                    TLinesField::Mczary, TCheckField::CDolacz,
                                                    TSliderField::SOS2, TManeuverListId::LMan_wb}));
}

// A sheet with no rules attached. Attributes start at 1 within 1..4 and skills at 0 within 0..4.
TEST(CharacterSheetCreation, StartsWithTheCreationValues) {
  TCharacterSheet sheet;
  for (TTraitId id : Attributes()) {
    EXPECT_EQ(sheet.TraitMin(id), 1);
    EXPECT_EQ(sheet.TraitMax(id), 4);
    EXPECT_EQ(sheet.TraitValue(id), 1);
  }
  for (TTraitId id : Skills()) {
    EXPECT_EQ(sheet.TraitMin(id), 0);
    EXPECT_EQ(sheet.TraitMax(id), 4);
    EXPECT_EQ(sheet.TraitValue(id), 0);
    EXPECT_EQ(sheet.NieWrodzona(id), 0);
  }
  EXPECT_EQ(sheet.TraitValue(T::SPunkty), 35);
  EXPECT_EQ(sheet.TraitMin(T::SPunkty), 9);
  EXPECT_EQ(sheet.TraitMax(T::SPunkty), 99);
  EXPECT_EQ(sheet.TraitValue(T::SManewry), 0);
  EXPECT_EQ(sheet.Text(TTextField::Eimie), "Anonim");
  EXPECT_EQ(sheet.Text(TTextField::ERasa), "Czysta postać");
  EXPECT_FALSE(sheet.TextState(TTextField::EProfesja).enabled);
  EXPECT_FALSE(sheet.TextState(TTextField::LPunc).visible);
  EXPECT_FALSE(sheet.TextState(TTextField::Lplus).visible);
  EXPECT_EQ(sheet.Lines(TLinesField::MBron), otv::TPackedLines{"Brak"});
  EXPECT_TRUE(sheet.Lines(TLinesField::MInfo).empty());
  EXPECT_TRUE(sheet.IsChecked(TCheckField::ZC));
  EXPECT_FALSE(sheet.IsChecked(TCheckField::CDolacz));
  EXPECT_EQ(sheet.SliderPosition(TSliderField::SOS1), 0);
  EXPECT_EQ(sheet.SliderPosition(TSliderField::SOS2), 1);
  EXPECT_EQ(sheet.Text(TTextField::LHon), "4");
  EXPECT_EQ(sheet.pools.PozostalePunkty, 26);
  EXPECT_EQ(sheet.pools.umiejetnosci_punkty, 21);
  EXPECT_EQ(sheet.pools.ilosc_umiejetnossci, 3);
}

}  // namespace
}  // namespace ostrogar
