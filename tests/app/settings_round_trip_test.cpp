/*
 * Runs the generator's start and close against a real TSettingsFile in a temporary home, while
 * every other service is a fake. TRun builds the fakes, the settings file and a TGenerator in that
 * order, then creates and shows the window. Close asks before closing, as the program's window
 * does. Prepare writes a settings file before a run and FileText reads it back afterwards. Each
 * test can therefore check both what the start applied from the file and the exact bytes the close
 * left there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "common/atomic_file.h"
#include "common/path_text.h"
#include "generator/app/generator.h"
#include "generator/storage/settings_file.h"
#include "tests/support/fake_services.h"
#include "tests/support/temporary_home.h"
#include "tests/support/test_program.h"

// The start and close steps with the real settings file in a temporary home.
namespace ostrogar {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Updater log entries: kUpdaterTest is what the daily check starts, and kUpdaterStop is what each
// close starts last.
const std::string kProgram = testing::kTestProgram;
const std::string kUpdaterTest = testing::UpdaterStart("/TEST=2");
const std::string kUpdaterStop = testing::UpdaterStart("/STOP=15");

class SettingsRoundTripTest : public ::testing::Test {
 protected:
  // One run of the program up to its first show, on the given day of the year.
  struct TRun {
    // The day is set before FormCreate so the whole run sees it. The log and the shown messages
    // are cleared between creation and show, so the checks see only what FormShow did and said.
    TRun(const std::filesystem::path& file, int day) : settings(file, std::string(kSettingsSection)) {
      fakes.clock.day = day;
      generator.FormCreate();
      fakes.log.Clear();
      fakes.messages.shown.clear();
      generator.FormShow();
    }
    // Closes only when FormCloseQuery agrees. FormClose is the step that writes the settings and
    // starts the updater.
    void Close() {
      if (generator.FormCloseQuery()) generator.FormClose();
    }
    bool Logged(const std::string& entry) const {
      const auto& log = fakes.log.Entries();
      return std::find(log.begin(), log.end(), entry) != log.end();
    }
    testing::TFakeServices fakes;
    TSettingsFile settings;
    // services is built from fakes and settings, and generator from services. Members are built in
    // declaration order, so fakes and settings must stay declared above both.
    TServices services{fakes.messages,  fakes.dialogs,  settings,    fakes.fileTypes,
                       fakes.programs,  fakes.urls,     fakes.clock, fakes.screen,
                       fakes.random,    fakes.help,     fakes.files, fakes.printer,
                       fakes.clipboard, fakes.scheduler};
    TGenerator generator{services, fakes.frame, {kProgram, ""}};
  };

  void Prepare(const std::string& text) {
    std::filesystem::create_directories(home.Config());
    otv::WriteFileAtomically(path, text);
  }
  // Gives "<missing>" when no file exists, which is how the tests check that nothing was written.
  std::string FileText() const { return testing::TTemporaryHome::Contents(path); }

  testing::TTemporaryHome home;
  std::filesystem::path path = home.Config() / "ostrogarkl.ini";
};

TEST_F(SettingsRoundTripTest, AFirstStartWritesOnlyAtCloseAndNeverTheOptions) {
  TRun run(path, 20);
  EXPECT_TRUE(run.Logged("race dialog"));
  EXPECT_TRUE(run.Logged(kUpdaterTest));
  // Nothing reaches the file during the start; only the close writes it.
  EXPECT_EQ(FileText(), "<missing>");
  run.fakes.log.Clear();
  run.Close();
  // The close writes CRLF line ends, with the place and size the program starts with when nothing
  // was read, empty dialog folders, the day and both layouts.
  EXPECT_EQ(FileText(),
            "[ostrogartv]\r\nx=118\r\ny=93\r\nzapotv=\r\nzaptxt=\r\nzaprtf=\r\nwczyotv=\r\n"
            "zappdf=\r\ndzien=20\r\nkarta=0\r\ngraficzna=0\r\nw=831\r\nh=603\r\n");
  EXPECT_EQ(run.fakes.log.Entries().back(), kUpdaterStop);

  TRun early(path, 10);  // |10 - 20| is not more than 15
  EXPECT_FALSE(early.Logged(kUpdaterTest));
}

TEST_F(SettingsRoundTripTest, TheNextStartRestoresPlaceFoldersAndLayout) {
  // The file has LF ends and a second section. This shows that the close rewrites it with CRLF,
  // keeps the existing keys in their order, appends the missing keys after them and leaves [inne]
  // as it was.
  Prepare(
      "[ostrogartv]\nx=300\ny=40\nzapotv=/home/gracz/postacie\nzaptxt=/tmp\nkarta=1\n"
      "dzien=100\n[inne]\nklucz=zostaje\n");
  // Day 110 is 10 days from the remembered 100, so no update check runs.
  TRun run(path, 110);
  EXPECT_TRUE(run.Logged("window place 300,40 831x603"));
  EXPECT_EQ(run.generator.DialogFolders().Of(TSettingKey::zapotv), "/home/gracz/postacie");
  EXPECT_TRUE(run.generator.PrintLayout() == TPrintLayout::Card);
  EXPECT_FALSE(run.Logged(kUpdaterTest));
  run.Close();
  EXPECT_EQ(FileText(),
            "[ostrogartv]\r\nx=300\r\ny=40\r\nzapotv=/home/gracz/postacie\r\nzaptxt=/tmp\r\n"
            "karta=1\r\ndzien=100\r\nzaprtf=\r\nwczyotv=\r\nzappdf=\r\ngraficzna=0\r\nw=831\r\n"
            "h=603\r\n[inne]\r\nklucz=zostaje\r\n");
}

TEST_F(SettingsRoundTripTest, WithZapOffNothingIsAppliedButTheCloseStillWrites) {
  // With zap=0 the start applies none of the stored values. The close still overwrites them with
  // the running defaults and keeps zap=0 in place.
  Prepare("[ostrogartv]\nzap=0\nx=300\ny=40\nzapotv=/home/gracz/postacie\nkarta=1\n");
  TRun run(path, 100);
  EXPECT_THAT(run.fakes.log.Entries(), Not(Contains(HasSubstr("window place"))));
  EXPECT_EQ(run.generator.DialogFolders().Of(TSettingKey::zapotv), "");
  EXPECT_FALSE(run.generator.PrintLayout() == TPrintLayout::Card);
  run.Close();
  EXPECT_THAT(FileText(), HasSubstr("zap=0\r\nx=118\r\ny=93\r\nzapotv=\r\nkarta=0\r\n"));
}

TEST_F(SettingsRoundTripTest, ANonNumberStopsTheStartActionsWithTheIntegerMessage) {
  // The catalogue message comes first because no catalogue sits beside the test program. The bad x
  // then stops the start before the race dialog and the update check.
  Prepare("[ostrogartv]\nx=lewo\n");
  TRun run(path, 100);
  EXPECT_EQ(run.fakes.messages.shown,
            (std::vector<std::string>{"Plik Manewry.dat nie istnieje.",
                                      "'lewo' nie jest poprawną wartością całkowitą"}));
  EXPECT_FALSE(run.Logged("race dialog"));
  EXPECT_FALSE(run.Logged(kUpdaterTest));
}

TEST_F(SettingsRoundTripTest, SaveInTheDialogChangesTheNextStartAndCancelWritesNothing) {
  {
    TRun run(path, 100);
    // The dialog's choice unticks pok; with Cancel nothing may be written.
    run.fakes.dialogs.settingsChoice = [](TSettingsDialogState& state) { state.pok = false; };
    run.fakes.dialogs.settingsResult = TModalResult::Cancel;
    run.generator.Run(TCommand::Ustawienia1Click);
    EXPECT_EQ(FileText(), "<missing>");
    EXPECT_FALSE(run.generator.SettingsDialogState().pok);  // the dialog keeps the tick
    run.fakes.dialogs.settingsResult = TModalResult::Ok;
    run.generator.Run(TCommand::Ustawienia1Click);
    // Ok writes only the dialog's three keys, and none of the window place or folders.
    EXPECT_EQ(FileText(), "[ostrogartv]\r\nzap=1\r\npok=0\r\nakt=1\r\n");
  }
  // pok=0, saved from the dialog, keeps the race dialog out of the next start.
  TRun next(path, 100);
  EXPECT_FALSE(next.Logged("race dialog"));
}

TEST_F(SettingsRoundTripTest, AnUnwritableFolderIsReportedAndTheProgramStillCloses) {
  // A plain file stands where a folder is needed, so the settings file cannot be created under it.
  otv::WriteFileAtomically(home.Root() / "plik", "");
  const std::filesystem::path inAFile = home.Root() / "plik" / "ostrogarkl.ini";
  TRun run(inAFile, 100);
  run.fakes.log.Clear();
  run.fakes.messages.shown.clear();
  run.Close();
  EXPECT_EQ(run.fakes.messages.shown,
            std::vector<std::string>{"Nie można zapisać ustawień w pliku „" +
                                     otv::Utf8FromPath(inAFile) +
                                     "”: folder, w którym ma się znaleźć, nie istnieje."});
  // The failed write does not keep the updater from starting last.
  EXPECT_EQ(run.fakes.log.Entries().back(), kUpdaterStop);
}

// A save killed in a folder the dialogs remember leaves a temporary file there; the next start
// removes it and leaves the player's own files alone.
TEST_F(SettingsRoundTripTest, TheStartClearsWhatAKilledSaveLeftInTheRememberedFolders) {
  const std::filesystem::path folder = home.Root() / "postacie";
  std::filesystem::create_directories(folder);
  // The leftover's name has the form of a save's temporary file; the .otv beside it is a file the
  // start must keep.
  const std::filesystem::path leftover = folder / ".Borgil.otv.k3x9q2m7.ostrogar-tmp";
  // Written plainly: a save would clear the folder itself.
  for (const auto& name : {leftover, folder / "Borgil.otv"})
    std::ofstream(name, std::ios::binary) << "postać";
  // zaptxt makes the folder holding the leftover one of the remembered dialog folders.
  Prepare("[ostrogartv]\nzaptxt=" + folder.string() + "\n");
  ASSERT_TRUE(std::filesystem::exists(leftover));
  TRun run(path, 100);
  EXPECT_FALSE(std::filesystem::exists(leftover));
  EXPECT_EQ(testing::TTemporaryHome::Contents(folder / "Borgil.otv"), "postać");
}

}  // namespace
}  // namespace ostrogar
