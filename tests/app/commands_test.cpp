/*
 * Tests that commands run through TGenerator reach the right dialogs and desktop services, in
 * order, through the fakes' call log. The fixture builds the generator with fake services, runs
 * FormCreate and then clears the log and messages, so each test sees only its own commands.
 * ChooseRace scripts what the fake race dialog returns. The access letter tests need no generator:
 * they check AccessLetter directly and the command table's captions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "generator/app/access_letter.h"
#include "generator/app/generator.h"
#include "tests/support/fake_services.h"
#include "tests/support/test_program.h"

namespace ostrogar {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;
using F = TTextField;
using T = TTraitId;

class CommandsTest : public ::testing::Test {
 protected:
  CommandsTest() : app(fakes.Services(), fakes.frame, {testing::kTestProgram, ""}) {
    app.FormCreate();
    fakes.log.Clear();
    fakes.messages.shown.clear();
  }
  void ChooseRace(int index, bool allowAbove4, TModalResult result) {
    // The lambda captures by value, so it stays valid after ChooseRace returns; a negative index
    // stands for the player's own race text.
    fakes.dialogs.raceChoice = [=](TRaceDialogState& state) {
      state.itemIndex = index;
      state.text = index >= 0 ? "Krasnolud" : "Własna rasa";
      state.CZezwalaj = allowAbove4;
    };
    fakes.dialogs.raceResult = result;
  }
  testing::TFakeServices fakes;
  TGenerator app;
};

TEST_F(CommandsTest, OkInTheRaceDialogResetsTheSheetAndCancelLeavesIt) {
  // Stepping Kondycja up first shows the difference: Cancel keeps the stepped value of 2, while Ok
  // replaces it with the race's value.
  app.Run(TStepTrait{T::Kondycja, TStepDirection::StepUp});
  ChooseRace(5, false, TModalResult::Cancel);
  app.Run(TCommand::BitBtn1Click);
  EXPECT_EQ(app.Sheet().TraitValue(T::Kondycja), 2);
  EXPECT_EQ(app.Sheet().Text(F::ERasa), "Czysta postać");
  // State kept after a cancelled dialog shows the dialog again as the player left it.
  EXPECT_EQ(app.RaceDialogState().itemIndex, 5);  // the dialog keeps the choice

  ChooseRace(5, false, TModalResult::Ok);
  app.Run(TCommand::BitBtn1Click);
  EXPECT_EQ(app.Sheet().TraitValue(T::Kondycja), 3);
  EXPECT_EQ(app.Sheet().TraitMax(T::Plywanie), 4);
  EXPECT_EQ(app.Sheet().Text(F::ERasa), "Krasnolud");
  EXPECT_EQ(app.Sheet().Text(F::EPozostalo), "21");
  // The step is not saved: each time the player is asked first, and lets it go.
  EXPECT_THAT(fakes.log.Entries(), ElementsAre(StartsWith("save question"), "race dialog",
                                               StartsWith("save question"), "race dialog"));
}

TEST_F(CommandsTest, MenuItemsDoWhatTheirButtonsDo) {
  // Each command runs twice, and the log must show its effect both times, in order.
  app.Run(TCommand::BoprogClick);
  app.Run(TCommand::BoprogClick);
  app.Run(TCommand::BitBtn6Click1);
  app.Run(TCommand::BitBtn6Click1);
  const std::string updater = testing::UpdaterStart("/TEST=2");
  const std::string started =
      "message Program aktualizujący został uruchomiony\n"
      "Jeśli nowa aktualizacja będzie dostępna, bieżąca aplikacja zostanie zakończona";
  EXPECT_THAT(fakes.log.Entries(),
              ElementsAre("about dialog", "about dialog", updater, started, updater, started));
}

TEST(AccessLetterTest, IsTheLetterAfterASingleAmpersandInLowerCase) {
  // A doubled ampersand is a literal one and marks nothing, a trailing one has no letter after it,
  // and letters beyond ASCII are lowered too.
  const std::pair<std::string_view, char32_t> cases[] = {
      {"Zapi&sz", U's'},
      {"&Ustawienia...", U'u'},
      {"Umiejętności &2", U'2'},
      {"&Żeglarstwo", U'ż'},
      {"Wy&łącz", U'ł'},
      {"&ŚĆŃ", U'ś'},
      {"Brak", 0},
      {"Tom && Jerry", 0},
      {"A && &B", U'b'},
      {"Koniec&", 0},
      {"", 0},
  };
  for (const auto& [caption, letter] : cases)
    EXPECT_EQ(AccessLetter(caption), letter) << caption;
}

// Every captioned control has an access letter, and no two share one where they are shown
// together: in one menu, or in the window (the panel with the print page).
TEST(AccessLetterTest, TheCommandTableGivesEveryControlItsOwnLetter) {
  using P = TControlPlace;
  // The panel and the print page are shown together, so they share one set of letters; each menu
  // has its own.
  const std::vector<std::vector<P>> scopes = {
      {P::MenuPlik}, {P::MenuEdycja}, {P::MenuPomoc}, {P::Panel, P::PrintPage}};
  for (const auto& scope : scopes) {
    std::map<char32_t, std::string_view> taken;
    for (const TCommandControl& control : kCommandControls) {
      if (control.caption.empty() || std::ranges::find(scope, control.place) == scope.end())
        continue;
      const char32_t letter = AccessLetter(control.caption);
      EXPECT_NE(letter, 0u) << control.objectName;
      // emplace fails for a letter already taken, and before then points to the control that holds
      // it.
      const auto [before, unique] = taken.emplace(letter, control.objectName);
      // A missing letter has already failed the check above, so it is not reported a second time
      // as a clash.
      EXPECT_TRUE(unique || letter == 0) << control.objectName << " and " << before->second;
    }
  }
}

TEST_F(CommandsTest, AnUpdaterThatCannotStartIsReportedAsSuch) {
  // The fake program starter refuses, so the updater's start fails.
  fakes.programs.startSucceeds = false;
  app.Run(TCommand::BitBtn6Click1);
  EXPECT_THAT(fakes.messages.shown,
              ElementsAre("Nie można uruchomić programu aktualizującego otvklupd."));
}

TEST_F(CommandsTest, TheRollButtonAndItsMenuItemRollTheAttributes) {
  fakes.random.draws = {3};
  app.Run(TCommand::BLosujCechyClick);
  EXPECT_EQ(app.Sheet().TraitValue(T::Kondycja), 3);
  EXPECT_EQ(app.Sheet().Text(F::EPozostalo), "0");
  fakes.random.draws = {2};
  fakes.random.drawn = 0;
  app.Run(TCommand::BLosujCechyClick);
  EXPECT_EQ(app.Sheet().TraitValue(T::Wola), 2);
}

TEST_F(CommandsTest, LinksHelpAndExitReachTheDesktop) {
  app.Run(TCommand::Label6Click);
  app.Run(TCommand::Label10Click);
  app.Run(TCommand::Label9Click);
  app.Run(TCommand::BitBtn5Click);
  app.Run(TRequestHelp{90});
  app.Run(TCommand::Pomoc2Click);
  app.Run(TCommand::Wyjcie1Click);
  EXPECT_THAT(
      fakes.log.Entries(),
      ElementsAre("open mailto:autorzy@ostrogar.example.org", "open https://ostrogar.example.org/",
                  "open https://tarvenia.example.org/", "open https://tarvenia.example.org/",
                  "help 90", "help contents", "close requested"));
}

TEST_F(CommandsTest, TheSettingsDialogWritesTheOptionsOnlyOnSave) {
  // The scripted dialog clears pok; on Cancel the state keeps it, but nothing is written.
  fakes.dialogs.settingsChoice = [](TSettingsDialogState& state) { state.pok = false; };
  fakes.dialogs.settingsResult = TModalResult::Cancel;
  app.Run(TCommand::Ustawienia1Click);
  EXPECT_THAT(fakes.log.Entries(), ElementsAre("settings dialog"));
  EXPECT_FALSE(app.SettingsDialogState().pok);  // shown again as the user left it

  fakes.log.Clear();
  fakes.dialogs.settingsResult = TModalResult::Ok;
  app.Run(TCommand::Ustawienia1Click);
  // On Ok, each option is written and then the settings are flushed once.
  EXPECT_THAT(fakes.log.Entries(), ElementsAre("settings dialog", "write zap=1", "write pok=0",
                                               "write akt=1", "flush settings"));
}

TEST_F(CommandsTest, AFailureInAHandlerBecomesOneMessage) {
  // The bad text is entered first; across the three commands that follow it, only one message is
  // shown.
  app.Run(TEditText{F::EMan1, "abc"});
  app.Run(TCheckManeuver{TManeuverListId::LMan_ww, 0, true});
  app.Run(TShowPage{TPage::TabManewry});
  EXPECT_THAT(fakes.messages.shown, ElementsAre("'abc' nie jest poprawną wartością całkowitą"));
}

}  // namespace
}  // namespace ostrogar
