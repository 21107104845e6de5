#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "generator/rules/character_reset.h"
#include "generator/rules/derived.h"
#include "generator/rules/random_roll.h"
#include "tests/support/ruled_sheet.h"

namespace ostrogar {
namespace {

using testing::TRuledSheet;

// Every spinner the user can press: the 92 traits and the attribute point budget.
std::vector<TTraitId> Spinners() {
  std::vector<TTraitId> spinners;
  for (TTraitId id : Traits())
    spinners.push_back(id);
  spinners.push_back(TTraitId::SPunkty);
  return spinners;
}

// The first text that a full recomputation changes; empty when it changes none.
std::string Stale(TCharacterSheet& sheet) {
  const auto shown = sheet.Snapshot().texts;
  RecomputeDerived(sheet);
  const auto& recomputed = sheet.Snapshot().texts;
  for (int i = 0; i < kTextFieldCount; ++i) {
    const auto field = static_cast<TTextField>(i);
    if (shown[IndexOf(field)].text != recomputed[IndexOf(field)].text) {
      return std::string(NameOf(field)) + " shows " + shown[IndexOf(field)].text +
             ", a full recomputation " + recomputed[IndexOf(field)].text;
    }
  }
  return {};
}

// Whatever the user clicks, in whatever order, every derived value shows what a full
// recomputation of the same sheet gives. A click is one or more steps and the release of the
// mouse button, as the window runs them. On the way the character is now and then started
// afresh as a random race, with and without levels above 4, or its attributes are rolled.
TEST(DerivedValuesAfterClicks, EqualAFullRecomputation) {
  constexpr int kClicks = 20000;
  constexpr int kClicksPerCharacter = 1000;
  constexpr int kClicksPerRoll = 300;
  const std::vector<TTraitId> spinners = Spinners();
  std::mt19937 random(20);
  std::uniform_int_distribution<std::size_t> anySpinner(0, spinners.size() - 1);
  std::uniform_int_distribution<int> stepsPerClick(1, 3);
  std::uniform_int_distribution<int> anyRace(0, kRaceEntryCount - 1);
  std::bernoulli_distribution coin;
  TLinearCongruentialRandom dice(7);

  TRuledSheet sheet;
  for (int click = 0; click < kClicks; ++click) {
    if (click % kClicksPerCharacter == 0) {
      const int race = anyRace(random);
      TRaceDialogState choice{race, std::string(RaceEntry(race)), coin(random)};
      ResetCharacter(sheet, choice);
    } else if (click % kClicksPerRoll == 0) {
      BLosujCechyClick(sheet, dice);
    }
    const TTraitId spinner = spinners[anySpinner(random)];
    const auto step = coin(random) ? TStepDirection::StepUp : TStepDirection::StepDown;
    sheet.Click(spinner, step, stepsPerClick(random));
    const std::string stale = Stale(sheet);
    ASSERT_EQ(stale, "") << "after click " << click << " on trait " << Position(spinner);
  }
}

}  // namespace
}  // namespace ostrogar
