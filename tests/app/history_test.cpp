/*
 * Checks the generator's undo history. Each kind of player action, loads included, must be
 * recorded under its own name and undone or redone as a whole sheet. Runs of steps on one trait,
 * or of typing in one box, merge into one action, and actions that change nothing leave no entry.
 * The fixture drives one TGenerator through its Run commands and compares the sheet both as a
 * TSheetState value and as snapshot lines. The last two tests use THistory directly, recording
 * before and after states by hand, to check its cap on entries and its listener.
 */
#include "generator/app/history.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "generator/app/generator.h"
#include "tests/support/fake_services.h"
#include "tests/support/sheet_snapshot.h"
#include "tests/support/test_program.h"

namespace ostrogar {
namespace {

using T = TTraitId;
using F = TTextField;
using D = TStepDirection;
using L = TManeuverListId;

class HistoryTest : public ::testing::Test {
 protected:
  // The generator takes the services and frame of `fakes`, which is declared before `app` and so
  // is built first; swapping the two members would hand it objects not yet constructed.
  HistoryTest() : app(fakes.Services(), fakes.frame, {testing::kTestProgram, ""}) {
    app.FormCreate();
    // One maneuver in this list lets the maneuver case tick index 0 and expect the name "Manewr:
    // Chwyt".
    app.Sheet().SetManeuverCatalogue(L::LMan_ww, {{"Chwyt", 3, 1}});
    // The race dialog answers with an item and Ok, so "Ustaw rasę" really changes the sheet;
    // otherwise that case's check that before and after differ would fail.
    fakes.dialogs.raceChoice = [](TRaceDialogState& state) {
      state.itemIndex = 5;
      state.text = "Krasnolud";
    };
    fakes.dialogs.raceResult = TModalResult::Ok;
    // Every level in turn, long enough for any limits of the nine attributes.
    fakes.random.draws.clear();
    // Sixty draws of i % 6 give ten rounds of 0 to 5.
    for (int i = 0; i < 60; ++i)
      fakes.random.draws.push_back(i % 6);
  }
  // The sheet as a value, and as the lines of the shared comparison, which name what differs.
  struct TShown {
    TSheetState state;
    std::vector<std::string> lines;
    // Equality looks only at the state; the lines serve just for the readable message in
    // ExpectShown.
    bool operator==(const TShown& other) const { return state == other.state; }
  };
  TShown Now() const { return {app.Sheet().Snapshot(), testing::Snapshot(app.Sheet())}; }
  void ExpectShown(const TShown& expected) const {
    EXPECT_EQ(testing::Snapshot(app.Sheet()), expected.lines);
    // The lines are compared first so a failure names the differing fields; the state comparison
    // is a second, whole-value check.
    EXPECT_TRUE(app.Sheet().Snapshot() == expected.state);
  }
  // Every step of one call goes to the same trait, and a single spinner release ends them; `times`
  // is the number of steps.
  void Click(T trait, D step, int times = 1) {
    for (int i = 0; i < times; ++i)
      app.Run(TStepTrait{trait, step});
    app.Run(TReleaseSpinner{trait});
  }

  testing::TFakeServices fakes;
  TGenerator app;
};

// One row of the table below; `prepare` runs before the sheet is taken, so what it does is not
// part of the action measured.
struct TActionCase {
  const char* name;  // the name the history gives the action
  std::function<void(TGenerator&)> act;
  std::function<void(TGenerator&)> prepare = [](TGenerator&) {};
};

// Each kind of action the player can take: undo brings back the whole sheet as it was before it,
// redo the whole sheet as it was after it.
TEST_F(HistoryTest, EveryKindOfActionIsUndoneAndRedoneWhole) {
  // The cases run one after another on the same app, each starting from the sheet the previous one
  // left after its redo. "Usuń czar" removes index 0, the spell that "Dodaj czar" added from the
  // text its prepare typed.
  const TActionCase cases[] = {
      {"Krok: Kondycja",
       [](TGenerator& g) {
         g.Run(TStepTrait{T::Kondycja, D::StepUp});
         g.Run(TReleaseSpinner{T::Kondycja});
       }},
      {"Krok: Walka bronią",
       [](TGenerator& g) {
         g.Run(TStepByKey{T::Walkabronia, D::StepUp});
       }},
      {"Krok: Punkty",
       [](TGenerator& g) {
         g.Run(TStepTrait{T::SPunkty, D::StepDown});
       }},
      {"Edycja: Imię",
       [](TGenerator& g) {
         g.Run(TEditText{F::Eimie, "Borin"});
       }},
      {"Nazwa: Wiedza o ...",
       [](TGenerator& g) {
         g.Run(TEditSlotName{T::Wiedza1, "Smokach"});
       }},
      {"Edycja: Wyposażenie",
       [](TGenerator& g) {
         g.Run(TEditLines{TLinesField::MWypos, {"Lina"}});
       }},
      {"Profesja",
       [](TGenerator& g) {
         g.Run(TClickCheck{TCheckField::CProfesja, true});
       }},
      {"Dołącz do pliku/wydruku",
       [](TGenerator& g) {
         g.Run(TClickCheck{TCheckField::CDolacz, true});
       }},
      {"Zliczaj czary",
       [](TGenerator& g) {
         g.Run(TClickCheck{TCheckField::ZC, false});
       }},
      {"Osobowość: 4 punkty",
       [](TGenerator& g) {
         g.Run(TMoveSlider{TSliderField::SOS1, 2});
       }},
      {"Manewr: Chwyt",
       [](TGenerator& g) {
         g.Run(TCheckManeuver{L::LMan_ww, 0, true});
       }},
      {"Dodaj czar", [](TGenerator& g) { g.Run(TAddPower{TPowerKind::Spells}); },
       [](TGenerator& g) {
         g.Run(TEditText{F::LCzary, "Knebel [30/5/0]"});
       }},
      {"Usuń czar",
       [](TGenerator& g) {
         g.Run(TRemovePower{TPowerKind::Spells, 0});
       }},
      {"Ustaw rasę", [](TGenerator& g) { g.Run(TCommand::BitBtn1Click); }},
      {"Losuj cechy", [](TGenerator& g) { g.Run(TCommand::BLosujCechyClick); }},
  };
  for (const TActionCase& action : cases) {
    SCOPED_TRACE(action.name);
    action.prepare(app);
    const TShown before = Now();
    action.act(app);
    const TShown after = Now();
    // An action that changes nothing is not recorded, as
    // ActionsThatChangeNothingAndPickerChoicesAreNoActions shows, so undo would then take back the
    // previous case instead.
    ASSERT_FALSE(before == after);
    EXPECT_EQ(app.History().UndoName(), action.name);

    // Undo must bring back the sheet from before the action and offer the same action for redo.
    app.Run(TCommand::Cofnij1Click);
    ExpectShown(before);
    EXPECT_EQ(app.History().RedoName(), action.name);
    app.Run(TCommand::Ponow1Click);
    ExpectShown(after);
    // Redoing the only undone action leaves nothing more to redo.
    EXPECT_FALSE(app.History().CanRedo());
  }
}

TEST_F(HistoryTest, ALoadIsUndoneAndRedoneWhole) {
  const std::filesystem::path characters = std::filesystem::path(OSTROGAR_TEST_DATA) / "characters";
  // A step before the load makes the sheet before it differ from the starting one, so the check
  // sees the undo restore that step.
  Click(T::Sila, D::StepUp);
  const TShown before = Now();
  fakes.files.answers = {characters / "rich_2_0.otv"};
  app.Run(TCommand::BLoadClick);
  const TShown loaded = Now();
  ASSERT_EQ(app.Sheet().Text(F::Eimie), "Żółwik Ąę");
  EXPECT_EQ(app.History().UndoName(), "Wczytaj postać");
  app.Run(TCommand::Cofnij1Click);
  ExpectShown(before);
  app.Run(TCommand::Ponow1Click);
  ExpectShown(loaded);

  // A dropped file is recorded under the same name as a load through the dialog, and its undo
  // returns to the first loaded character, not to the step before it.
  app.Run(TDropFile{characters / "rich_1_3_ends_310.otv"});
  EXPECT_EQ(app.History().UndoName(), "Wczytaj postać");
  app.Run(TCommand::Cofnij1Click);
  ExpectShown(loaded);
}

// After a roll, undo brings back every attribute and the budget with the counters and the
// derived values as they were shown, red included.
TEST_F(HistoryTest, UndoingARollBringsBackTheAttributesTheBudgetAndTheColours) {
  // Three steps up on Kondycja and twenty down on the points leave the remainder field red, as
  // asserted; after the roll, undo must bring that colour back together with the values.
  Click(T::Kondycja, D::StepUp, 3);
  Click(T::SPunkty, D::StepDown, 20);
  ASSERT_TRUE(app.Sheet().TextState(F::EPozostalo).red);
  const TShown before = Now();
  app.Run(TCommand::BLosujCechyClick);
  ASSERT_FALSE(before == Now());
  app.Run(TCommand::Cofnij1Click);
  ExpectShown(before);
  EXPECT_TRUE(app.Sheet().TextState(F::EPozostalo).red);
}

TEST_F(HistoryTest, AConsecutiveRunOnOneTraitIsOneActionAndAnotherTraitEndsIt) {
  const TShown start = Now();
  Click(T::Sila, D::StepUp, 2);
  Click(T::Sila, D::StepUp);
  // Neither the key step downward nor the spinner releases between the Sila clicks end the run;
  // only the Wola step does, which is why three undos reach the start.
  app.Run(TStepByKey{T::Sila, D::StepDown});
  const TShown afterSila = Now();
  Click(T::Wola, D::StepUp);
  Click(T::Sila, D::StepUp);

  app.Run(TCommand::Cofnij1Click);  // the second run on Sila
  app.Run(TCommand::Cofnij1Click);  // Wola
  ExpectShown(afterSila);
  app.Run(TCommand::Cofnij1Click);  // the whole first run on Sila
  ExpectShown(start);
  EXPECT_FALSE(app.History().CanUndo());
}

TEST_F(HistoryTest, TypingIntoOneBoxIsOneActionAndTheRunEndsAtAnUndo) {
  const TShown start = Now();
  for (const char* text : {"B", "Bo", "Bor"})
    app.Run(TEditText{F::Eimie, text});
  // The three edits are one action, so a single undo returns to the start.
  app.Run(TCommand::Cofnij1Click);
  ExpectShown(start);
  // The undo ended the typing run, so this typing is a new action, and its undo gives back the
  // starting name "Anonim".
  app.Run(TEditText{F::Eimie, "X"});
  app.Run(TEditText{F::Eimie, "Xy"});
  app.Run(TCommand::Cofnij1Click);
  EXPECT_EQ(app.Sheet().Text(F::Eimie), "Anonim");

  // Leaving the box ends the action: coming back to it is a new one.
  app.Run(TEditText{F::Eimie, "Borin"});
  app.Run(TEditingLeft{});
  app.Run(TEditText{F::Eimie, "Borin Dąb"});
  app.Run(TCommand::Cofnij1Click);
  EXPECT_EQ(app.Sheet().Text(F::Eimie), "Borin");
}

TEST_F(HistoryTest, ANewActionAfterAnUndoDropsTheRedoHistory) {
  Click(T::Sila, D::StepUp);
  Click(T::Wola, D::StepUp);
  app.Run(TCommand::Cofnij1Click);
  ASSERT_EQ(app.History().RedoName(), "Krok: Wola");
  Click(T::Kondycja, D::StepUp);
  EXPECT_FALSE(app.History().CanRedo());
  app.Run(TCommand::Ponow1Click);  // nothing to redo: nothing happens
  // 1 is Wola's value before its undone step; the redo that the Kondycja step dropped would have
  // raised it.
  EXPECT_EQ(app.Sheet().TraitValue(T::Wola), 1);
  EXPECT_EQ(app.History().UndoName(), "Krok: Kondycja");
}

// None of these four calls may leave an entry: a step at the minimum, a release without a rule,
// text typed into the spell box, and a print layout choice.
TEST_F(HistoryTest, ActionsThatChangeNothingAndPickerChoicesAreNoActions) {
  app.Run(TStepTrait{T::Kondycja, D::StepDown});  // already at its minimum
  app.Run(TReleaseSpinner{T::Oglada});            // no release rule
  app.Run(TEditText{F::LCzary, "Knebel [30/5/0]"});
  app.Run(TChoosePrintLayout{TPrintLayout::Card});
  EXPECT_FALSE(app.History().CanUndo());
}

// The layout chosen after the step is not part of the undone state: undo takes Sila back to 1
// while the card layout stays.
TEST_F(HistoryTest, UndoKeepsThePrintLayoutChosenSince) {
  Click(T::Sila, D::StepUp);
  app.Run(TChoosePrintLayout{TPrintLayout::Card});
  app.Run(TCommand::Cofnij1Click);
  EXPECT_EQ(app.Sheet().TraitValue(T::Sila), 1);
  EXPECT_TRUE(app.PrintLayout() == TPrintLayout::Card);
}

// Of 105 recorded actions only the newest 100 can be undone. The five oldest are dropped, so
// undoing ends on the sheet after "Akcja 5", whose name is "5", and the next redo is "Akcja 6".
TEST(History, KeepsTheNewestHundredActions) {
  THistory history;
  TCharacterSheet sheet;
  for (int i = 1; i <= 105; ++i) {
    const TSheetState before = sheet.Snapshot();
    sheet.SetText(F::Eimie, std::to_string(i));
    history.Record("Akcja " + std::to_string(i), before, sheet.Snapshot(), std::nullopt);
  }
  int undone = 0;
  // Undo is given the current sheet and returns the state to restore, or nothing once no action is
  // left; the loop restores each state it gets.
  while (auto state = history.Undo(sheet.Snapshot())) {
    sheet.Restore(*state);
    ++undone;
  }
  EXPECT_EQ(undone, 100);
  EXPECT_EQ(sheet.Text(F::Eimie), "5");
  EXPECT_EQ(history.RedoName(), "Akcja 6");
}

// A record whose before and after are equal is not heard. The real record, the undo and the redo
// are, three in all.
TEST(History, TellsItsListenerOfEveryChange) {
  THistory history;
  TCharacterSheet sheet;
  int heard = 0;
  history.SetListener([&] { ++heard; });
  const TSheetState before = sheet.Snapshot();
  history.Record("Bez zmian", before, before, std::nullopt);
  EXPECT_EQ(heard, 0);
  sheet.SetText(F::Eimie, "Borin");
  history.Record("Edycja: Imię", before, sheet.Snapshot(), std::nullopt);
  ASSERT_TRUE(history.Undo(sheet.Snapshot()));
  // The sheet was not restored after the undo, so `before` is passed as what it would now hold.
  ASSERT_TRUE(history.Redo(before));
  EXPECT_EQ(heard, 3);
}

}  // namespace
}  // namespace ostrogar
