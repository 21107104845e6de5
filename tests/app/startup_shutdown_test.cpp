/*
 * Drives TGenerator through creation, first show, painting and closing with fake services only,
 * checking what each step reads, logs, shows and starts. StartupTest builds a fresh generator and
 * runs only FormCreate, leaving FormShow to each test so the log can be cleared first. A show
 * reads the settings, places the window, may start the daily update check and may offer the race
 * dialog. A close writes and flushes the settings, then starts the updater last. Most tests change
 * one fake, such as the screen width, the settings, the clock or the program starter, and check
 * what still runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "generator/app/generator.h"
#include "generator/storage/character_file_writer.h"
#include "common/user_error.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/fake_services.h"
#include "tests/support/test_program.h"

namespace ostrogar {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::Not;
using F = TTextField;

const std::string kProgram = testing::kTestProgram;
const std::string kUpdaterStop = testing::UpdaterStart("/STOP=15");
const std::string kUpdaterTest = testing::UpdaterStart("/TEST=2");

class StartupTest : public ::testing::Test {
 protected:
  // Only creation runs here, so a test can clear the log or change fakes before the show.
  TGenerator& Start(std::string characterFile = "") {
    generator = std::make_unique<TGenerator>(fakes.Services(), fakes.frame,
                                             TStartupArguments{kProgram, characterFile});
    generator->FormCreate();
    return *generator;
  }
  testing::TFakeServices fakes;
  std::unique_ptr<TGenerator> generator;
};

TEST_F(StartupTest, CreationComputesTheSheetButReadsNoCatalogueAndRegistersNothing) {
  TGenerator& app = Start();
  // Creation alone logs nothing: no catalogue read, no file type registered, no setting read.
  EXPECT_THAT(fakes.log.Entries(), IsEmpty());
  const auto& sheet = app.Sheet();
  // The blank sheet's values are already computed at creation, before any show.
  EXPECT_EQ(sheet.Text(F::EPozostalo), "26");
  EXPECT_EQ(sheet.Text(F::EUmiejetnosci), "21");
  EXPECT_EQ(sheet.Text(F::EIloscU), "3");
  EXPECT_EQ(sheet.Text(F::EZyw), "23");
  EXPECT_EQ(sheet.Text(F::EUmierajacy), "23");
  EXPECT_EQ(sheet.Text(F::EPW), "4");
  EXPECT_FALSE(sheet.TextState(F::EProfesja).enabled);
  EXPECT_TRUE(sheet.Maneuvers(TManeuverListId::LMan_ww).items.empty());
}

TEST_F(StartupTest, ACatalogueThatCannotBeReadIsReportedWithTheReason) {
  namespace fs = std::filesystem;
  const otv::testing::TTemporaryFolder folder;
  // The program path points into folder, so the catalogue is looked up as manewry.dat beside it. A
  // folder there gives the folder message instead of the missing-file one.
  fs::create_directories(folder / "manewry.dat");  // there, but no file to read
  generator = std::make_unique<TGenerator>(fakes.Services(), fakes.frame,
                                           TStartupArguments{(folder / "ostrogar").string(), ""});
  generator->FormCreate();
  generator->FormShow();
  EXPECT_THAT(fakes.messages.shown, Contains("Plik „" + otv::PathForMessage(folder / "manewry.dat") +
                                             "”: nie jest zwykłym plikiem, lecz folderem."));
  EXPECT_THAT(fakes.messages.shown, Not(Contains("Plik Manewry.dat nie istnieje.")));
}

// The catalogue is read after the first paint, yet a character named on the command line gets
// the maneuvers its file ticks, and their points.
TEST_F(StartupTest, AFileNamedAtStartTicksItsManeuversOnceTheCatalogueIsRead) {
  namespace fs = std::filesystem;
  const otv::testing::TTemporaryFolder folder;
  {
    std::ofstream catalogue(folder / "manewry.dat", std::ios::binary);
    // Each section lists two maneuvers as name, cost and level lines: Finta costs 2 from level 1,
    // and Cios mistrza costs 4 from level 3.
    for (const char* section : {"Walka wrecz", "Walka bronia", "Strzelanie", "Rzucanie"})
      catalogue << section << "\r\n2\r\nFinta\r\n2\r\n1\r\nCios mistrza\r\n4\r\n3\r\n";
  }
  const TStartupArguments program{(folder / "ostrogar").string(), ""};
  const fs::path character = folder / "Żółwik.otv";
  {
    TGenerator first(fakes.Services(), fakes.frame, program);
    first.FormCreate();
    first.FormShow();
    // The saved file ticks only the second maneuver of LMan_wb, as the checks on items 0 and 1
    // below expect.
    first.Sheet().SetManeuverItems(TManeuverListId::LMan_wb, {{}, {true, true, true}});
    WriteCharacterFile(first.Sheet(), character);
  }
  TStartupArguments withFile = program;
  withFile.characterFile = character;
  generator = std::make_unique<TGenerator>(fakes.Services(), fakes.frame, withFile);
  generator->FormCreate();
  const TManeuverList& list = generator->Sheet().Maneuvers(TManeuverListId::LMan_wb);
  EXPECT_TRUE(list.items.empty()) << "no maneuver before the window is painted";
  generator->FormPainted();
  generator->FormShow();
  ASSERT_EQ(list.items.size(), 2U);
  EXPECT_FALSE(list.items[0].Checked);
  EXPECT_TRUE(list.items[1].Checked);
  // 4 is the cost of Cios mistrza, the one ticked maneuver.
  EXPECT_EQ(generator->Sheet().Text(F::EMan1), "4");
  // Filling in the maneuvers after the paint does not mark the loaded character as changed.
  EXPECT_FALSE(generator->Document().Modified());
}

TEST_F(StartupTest, FirstShowRegistersTheFileTypeReadsSettingsPlacesTheWindowThenOffersTheRace) {
  // Only x is stored, so the placement keeps the default y of 93. The last check, on day 80, is 20
  // days before day 100, which is more than 15, so the check starts.
  fakes.settings.values = {{"x", "300"}, {"dzien", "80"}};
  fakes.clock.day = 100;
  fakes.fileTypes.fails = true;  // a failing registration keeps nothing else from running
  Start();
  fakes.log.Clear();
  generator->FormShow();
  // The exact order is: the catalogue warning, registration, the three option reads, window state
  // and placement, dialog folders and layouts, the day check, the eight recent files, then the
  // race dialog.
  EXPECT_THAT(
      fakes.log.Entries(),
      ElementsAre("warning Plik Manewry.dat nie istnieje.", "register " + kProgram, "read zap",
                  "read pok", "read akt", "window normal", "panel shown", "read x", "read y",
                  "read w", "read h", "window place 300,93 831x603", "read zapotv", "read zaptxt",
                  "read zaprtf", "read wczyotv", "read zappdf", "read graficzna", "read karta",
                  "read dzien", kUpdaterTest, "read ostatni1", "read ostatni2", "read ostatni3",
                  "read ostatni4", "read ostatni5", "read ostatni6", "read ostatni7",
                  "read ostatni8", "race dialog"));
  // The check remembers today's day, which the close then writes as dzien.
  EXPECT_EQ(generator->RememberedUpdateDay(), 100);
}

TEST_F(StartupTest, AFileArgumentReplacesTheRaceDialog) {
  Start("/home/gracz/Borgil.otv");
  generator->FormShow();
  EXPECT_THAT(fakes.log.Entries(), Not(Contains("race dialog")));
}

TEST_F(StartupTest, WithoutTheOptionTheBlankSheetStays) {
  fakes.settings.values = {{"pok", "0"}};
  Start();
  generator->FormShow();
  EXPECT_THAT(fakes.log.Entries(), Not(Contains("race dialog")));
  EXPECT_EQ(generator->Sheet().Text(F::ERasa), "Czysta postać");
}

TEST_F(StartupTest, ANarrowScreenMaximisesWithoutThePanelAndIgnoresThePosition) {
  // A screen 800 wide is too narrow here, so the stored x and y are not used.
  fakes.screen.width = 800;
  fakes.settings.values = {{"x", "300"}, {"y", "40"}};
  Start();
  fakes.log.Clear();
  generator->FormShow();
  EXPECT_THAT(fakes.log.Entries(), IsSupersetOf({"window maximized", "panel hidden"}));
  EXPECT_THAT(fakes.log.Entries(), Not(Contains(HasSubstr("window place"))));
}

TEST_F(StartupTest, TheDailyCheckRunsWhenTheLastOneIsMoreThanFifteenDaysAway) {
  const struct {
    const char* lastDay;
    int today;
    bool starts;
  } cases[] = {{"100", 110, false},
               {"100", 116, true},
               {"100", 84, true},
               {"0", 10, false},
               {"65636", 116, true}};  // only the low 16 bits count: 65636 is day 100
  // Traced: 110-100=10 and 10-0=10 stay within 15, while 116-100=16 and 100-84=16 go past it.
  for (const auto& c : cases) {
    testing::TFakeServices services;
    services.settings.values = {{"dzien", c.lastDay}, {"pok", "0"}};
    services.clock.day = c.today;
    TGenerator app(services.Services(), services.frame, {kProgram, ""});
    app.FormShow();
    const auto& log = services.log.Entries();
    EXPECT_EQ(std::count(log.begin(), log.end(), kUpdaterTest), c.starts ? 1 : 0)
        << c.lastDay << " " << c.today;
  }
}

TEST_F(StartupTest, AnUpdaterThatCannotStartStaysSilentAtTheDailyCheckAndAtClose) {
  // Both starts are still attempted: the daily one (day 200 against no stored day) and the one at
  // close. Their failure adds no message to the catalogue one.
  fakes.programs.startSucceeds = false;
  fakes.settings.values = {{"pok", "0"}};
  fakes.clock.day = 200;
  TGenerator& app = Start();
  app.FormShow();
  app.FormClose();
  EXPECT_EQ(fakes.programs.started.size(), 2u);
  EXPECT_THAT(fakes.messages.shown, ElementsAre("Plik Manewry.dat nie istnieje."));
}

// An install by the system's packages has no updater: the update command is off and says why,
// the automatic update is off whatever the settings say, and nothing is ever started.
TEST_F(StartupTest, WithoutAnUpdaterNothingIsStartedAndUpdatingIsOff) {
  // Start builds a new generator each round, so only the fakes carry over; started is cleared so
  // each round counts only its own starts.
  for (const bool present : {true, false}) {
    fakes.programs.present = present;
    fakes.programs.started.clear();
    // akt=1 asks for the automatic update, which the round without an updater must ignore.
    fakes.settings.values = {{"pok", "0"}, {"akt", "1"}};
    fakes.clock.day = 200;
    TGenerator& app = Start();
    app.FormShow();
    const TCommandState update = app.State(TCommand::BitBtn6Click1);
    EXPECT_EQ(update.enabled, present);
    EXPECT_EQ(update.hint, present ? "" : "Aktualizacje instaluje menedżer pakietów systemu");
    EXPECT_EQ(app.SettingsDialogState().akt, present);
    EXPECT_EQ(app.SettingsDialogState().aktAvailable, present);
    // Saving stays available either way.
    EXPECT_TRUE(app.State(TCommand::BSaveClick).enabled);
    fakes.messages.shown.clear();
    app.Run(TCommand::BitBtn6Click1);
    app.FormClose();
    EXPECT_EQ(fakes.programs.started.size(), present ? 3u : 0u);  // daily, command, close
    if (!present) {
      EXPECT_THAT(fakes.messages.shown,
                  ElementsAre("Aktualizacje instaluje menedżer pakietów systemu"));
    }
  }
}

TEST_F(StartupTest, ABrokenNumberStopsTheStartActionsWithTheMessage) {
  // 'dół' cannot be read as y, so the warning is the last entry and the later steps, the race
  // dialog among them, do not run.
  fakes.settings.values = {{"y", "dół"}};
  Start();
  fakes.log.Clear();
  generator->FormShow();
  EXPECT_EQ(fakes.log.Entries().back(), "warning 'dół' nie jest poprawną wartością całkowitą");
  EXPECT_THAT(fakes.log.Entries(), Not(Contains("race dialog")));
}

TEST_F(StartupTest, OnlyNoKeepsTheProgramRunning) {
  TGenerator& app = Start();
  fakes.messages.answerYes = false;
  fakes.log.Clear();
  // A No keeps the program running, and the question is the only entry logged.
  EXPECT_FALSE(app.FormCloseQuery());
  EXPECT_THAT(fakes.log.Entries(), ElementsAre("question Czy chcesz zakończyć program?"));
  fakes.messages.answerYes = true;
  EXPECT_TRUE(app.FormCloseQuery());
}

TEST_F(StartupTest, ClosingWritesTheSettingsThenStartsTheUpdater) {
  TGenerator& app = Start();
  fakes.log.Clear();
  app.FormClose();
  EXPECT_THAT(fakes.log.Entries(),
              IsSupersetOf({"write x=118", "write y=93", "write w=831", "write h=603",
                            "write zapotv=", "write dzien=0", "write karta=0"}));
  const auto& log = fakes.log.Entries();
  ASSERT_GE(log.size(), 2U);
  // The flush comes right before the updater start, so the settings are flushed before the updater
  // runs.
  EXPECT_EQ(log[log.size() - 2], "flush settings");
  EXPECT_EQ(log.back(), kUpdaterStop);
}

TEST_F(StartupTest, TheChosenPrintLayoutIsRemembered) {
  TGenerator& app = Start();
  // The Card choice is stored as karta=1 at close.
  app.Run(TChoosePrintLayout{TPrintLayout::Card});
  app.FormClose();
  EXPECT_EQ(fakes.settings.values["karta"], "1");
}

TEST_F(StartupTest, SettingsThatCannotBeWrittenAreReportedAndTheUpdaterStillStarts) {
  // The flush fails: the warning names the settings location, and the updater still starts.
  fakes.settings.flushSucceeds = false;
  TGenerator& app = Start();
  fakes.log.Clear();
  app.FormClose();
  EXPECT_THAT(
      fakes.log.Entries(),
      IsSupersetOf({"warning Nie można zapisać ustawień w pliku „" + fakes.settings.Location() +
                        "”: dysk jest pełny.",
                    kUpdaterStop}));
}

}  // namespace
}  // namespace ostrogar
