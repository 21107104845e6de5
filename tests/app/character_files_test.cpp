/*
 * Tests how the generator saves and loads character files and how it starts with one, driving the
 * core through TGenerator with fake services in place of a window. Each test gets a fresh
 * generator from the fixture and queues the file dialog's answers in fakes.files.answers. It then
 * runs a command and checks the dialog requests, the messages shown, the call log and the sheet. A
 * page observer writes page switches into the same log as the fakes, so a test can check that a
 * switch comes before a dialog. A failing or cancelled load must leave the sheet's snapshot
 * unchanged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "common/atomic_file.h"
#include "common/outside_file.h"
#include "generator/app/generator.h"
#include "tests/support/fake_services.h"
#include "tests/support/sheet_snapshot.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_program.h"

namespace ostrogar {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using F = TTextField;

// The sample character files lie under the test data root that the build passes in as
// OSTROGAR_TEST_DATA.
const fs::path kCharacters = fs::path(OSTROGAR_TEST_DATA) / "characters";
const std::string kProgram = testing::kTestProgram;

// Writes the pages the core asks the window to show into the call log.
class TPageLog : public TSheetObserver {
 public:
  explicit TPageLog(testing::TCallLog& log) : log_(log) {}
  // Pages are only one kind of field the sheet reports; get_if yields null for every other kind,
  // so only page switches reach the log, as "page" with the page's enum number.
  void FieldChanged(const TFieldId& field) override {
    if (const auto* page = std::get_if<TPage>(&field)) {
      log_.Add("page " + std::to_string(static_cast<int>(*page)));
    }
  }

 private:
  testing::TCallLog& log_;
};

class CharacterFilesTest : public ::testing::Test {
 protected:
  // Every test starts without a character file; a test that needs one calls Start again, which
  // replaces the generator.
  CharacterFilesTest() { Start(""); }
  void Start(const fs::path& characterFile) {
    app = std::make_unique<TGenerator>(fakes.Services(), fakes.frame,
                                       TStartupArguments{kProgram, characterFile});
    // The observer is attached only after FormCreate, and the log and messages are then cleared,
    // so each test sees only what its own commands cause.
    app->FormCreate();
    app->Sheet().SetObserver(&pages);
    fakes.log.Clear();
    fakes.messages.shown.clear();
  }
  TCharacterSheet& Sheet() { return app->Sheet(); }

  testing::TFakeServices fakes;
  // Members are built in declaration order, so fakes must come before pages, which binds to its
  // log, and temporary before folder, which refers to its path.
  TPageLog pages{fakes.log};
  std::unique_ptr<TGenerator> app;
  testing::TTemporaryFolder temporary;
  const fs::path& folder = temporary.Path();
};

TEST_F(CharacterFilesTest, SaveProposesNameAndRaceAndWritesTheFileChosen) {
  // The answer is the name the dialog proposes, so the file written can be compared with the blank
  // sample.
  const fs::path target = folder / "Anonim-Czysta postać.otv";
  fakes.files.answers = {target};
  app->Run(TCommand::BSaveClick);
  ASSERT_EQ(fakes.files.requests.size(), 1U);
  const TFileDialogRequest& request = fakes.files.requests[0];
  EXPECT_EQ(request.filterDescription, "Pliki programu (*.otv)");
  EXPECT_EQ(request.filterPattern, "*.OTV");
  EXPECT_EQ(request.defaultExtension, "otv");
  EXPECT_EQ(request.proposedName, "Anonim-Czysta postać.otv");
  EXPECT_TRUE(request.askBeforeOverwrite);
  EXPECT_FALSE(request.mustExist);
  // A fresh sheet saved must match the blank sample file byte for byte.
  EXPECT_EQ(otv::ReadWholeFile(target, otv::kDocumentFileLimit),
            otv::ReadWholeFile(kCharacters / "blank_2_0.otv", otv::kDocumentFileLimit));
  EXPECT_THAT(fakes.messages.shown, IsEmpty());
  // A successful save remembers its folder under the zapotv key.
  EXPECT_EQ(app->DialogFolders().Of(TSettingKey::zapotv), folder.string());

  // "Zapisz jako" opens where the last save went; a slash in the name becomes "_".
  Sheet().SetText(F::Eimie, "Ala/Ola");
  // The single queued answer was used by the first save, so this dialog returns none.
  app->Run(TCommand::ZapiszJakoClick);
  ASSERT_EQ(fakes.files.requests.size(), 2U);
  EXPECT_EQ(fakes.files.requests[1].folder, folder);
  EXPECT_EQ(fakes.files.requests[1].proposedName, "Ala_Ola-Czysta postać.otv");
  EXPECT_EQ(app->DialogFolders().Of(TSettingKey::zapotv),
            "");  // cancelled: the dialog holds a bare name
}

TEST_F(CharacterFilesTest, ASaveThatFailsSaysWhyAndLeavesNothing) {
  fakes.files.answers = {folder / "missing folder" / "postac.otv"};
  app->Run(TCommand::BSaveClick);
  EXPECT_THAT(fakes.messages.shown,
              ElementsAre("Nie zapisano. Plik „" +
                          (folder / "missing folder" / "postac.otv").string() +
                          "”: folder, w którym ma się znaleźć, nie istnieje."));

  // A field whose text is not an integer makes the save fail as well.
  Sheet().SetText(F::EMan1, "abc");
  fakes.files.answers = {folder / "postac.otv"};
  app->Run(TCommand::BSaveClick);
  EXPECT_EQ(fakes.messages.shown.back(), "'abc' nie jest poprawną wartością całkowitą");
  // Neither failed save leaves any file behind, not even a partial one.
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(CharacterFilesTest, LoadSwitchesToTheFirstPageThenAsksForAnExistingFile) {
  // With no answer queued this save is cancelled; the next one records the folder, and the log and
  // requests are cleared so that only the load is checked.
  app->Run(TCommand::BSaveClick);  // cancelled
  fakes.files.answers = {folder / "x.otv"};
  app->Run(TCommand::BSaveClick);
  ASSERT_EQ(app->DialogFolders().Of(TSettingKey::zapotv), folder.string());
  fakes.log.Clear();
  fakes.files.requests.clear();

  fakes.files.answers = {kCharacters / "rich_2_0.otv"};
  app->Run(TCommand::BLoadClick);
  // The switch to the first page is logged before the open dialog is requested.
  EXPECT_THAT(fakes.log.Entries(), ElementsAre("page 0", "open dialog postacie.otv",
                                               ::testing::StartsWith("message Niektóre")));
  const TFileDialogRequest& request = fakes.files.requests.at(0);
  EXPECT_EQ(request.filterDescription, "Pliki programu [*.otv]");
  EXPECT_EQ(request.filterPattern, "*.OTV");
  EXPECT_EQ(request.defaultExtension, "otv");
  EXPECT_TRUE(request.mustExist);
  EXPECT_EQ(Sheet().Text(F::Eimie), "Żółwik Ąę");
  // No maneuver list exists without a catalogue: every ticked one is surplus, said once.
  EXPECT_THAT(fakes.messages.shown, ElementsAre("Niektóre manewry nie zostały zaimportowane,\n"
                                                "nie pojawią się więc w ich spisie."));
  // After the load the load folder is the samples folder, and the save folder reads empty.
  EXPECT_EQ(app->DialogFolders().Of(TSettingKey::wczyotv), kCharacters.string());
  EXPECT_EQ(app->DialogFolders().Of(TSettingKey::zapotv), "");

  fakes.files.answers = {};
  app->Run(TCommand::BLoadClick);
  // With no answer queued, the next load dialog opens in the last folder and proposes the last
  // file's name.
  EXPECT_EQ(fakes.files.requests.at(1).folder, kCharacters);
  EXPECT_EQ(fakes.files.requests.at(1).proposedName, "rich_2_0.otv");
}

TEST_F(CharacterFilesTest, AFileThatCannotBeLoadedLeavesTheCharacterAndSaysWhy) {
  Sheet().SetText(F::Eimie, "Borgil");
  app->Run(TCommand::BitBtn1Click);
  // The snapshot is taken after the name and the race command, and neither the bad value line nor
  // the missing file may change it.
  const auto before = testing::Snapshot(Sheet());
  fakes.files.answers = {kCharacters / "broken_abc_on_value_line.otv",
                         kCharacters / "no_such_file.otv"};
  app->Run(TCommand::BLoadClick);
  app->Run(TCommand::BLoadClick);
  // A bad value is reported with its line number and field name.
  EXPECT_THAT(fakes.messages.shown,
              ElementsAre("Plik „" + (kCharacters / "broken_abc_on_value_line.otv").string() +
                              "”, wiersz 194 (Plywanie.Wartość): 'abc' nie jest poprawną "
                              "wartością całkowitą",
                          "Plik „" + (kCharacters / "no_such_file.otv").string() +
                              "”: nie ma takiego pliku ani folderu."));
  EXPECT_EQ(testing::Snapshot(Sheet()), before);
}

TEST_F(CharacterFilesTest, ACancelledLoadChangesNothing) {
  const auto before = testing::Snapshot(Sheet());
  app->Run(TCommand::BLoadClick);
  EXPECT_EQ(testing::Snapshot(Sheet()), before);
  EXPECT_THAT(fakes.messages.shown, IsEmpty());
}

TEST_F(CharacterFilesTest, AFileDroppedOnTheWindowLoadsAfterThePageSwitch) {
  app->Run(TDropFile{kCharacters / "rich_1_3_ends_310.otv"});
  // A dropped file needs no file dialog, so only the page switch is logged.
  EXPECT_THAT(fakes.log.Entries(), ElementsAre("page 0"));
  EXPECT_EQ(Sheet().Text(F::Eimie), "Żółwik Ąę");
  EXPECT_THAT(fakes.messages.shown, IsEmpty());
}

TEST_F(CharacterFilesTest, TheStartUpLoadReplacesTheRaceDialog) {
  Start(kCharacters / "rich_1_4_ends_395.otv");
  app->FormShow();
  EXPECT_EQ(Sheet().Text(F::Eimie), "Żółwik Ąę");
  // The race dialog is never shown, and no file dialog is requested.
  EXPECT_EQ(fakes.dialogs.raceShown, 0);
  // The test program has no catalogue beside it; the start reads it after the first paint.
  EXPECT_THAT(fakes.messages.shown, ElementsAre("Plik Manewry.dat nie istnieje."));
  EXPECT_THAT(fakes.files.requests, IsEmpty());
}

TEST_F(CharacterFilesTest, AStartUpFileThatCannotBeReadKeepsTheStartUpCharacter) {
  // A file named like an option is a file.
  Start("-reverse");
  // Taken before FormShow, the snapshot holds the start-up character, and the failed read must
  // leave it unchanged.
  const auto before = testing::Snapshot(Sheet());
  app->FormShow();
  EXPECT_THAT(fakes.messages.shown,
              ElementsAre("Plik Manewry.dat nie istnieje.",
                          "Plik „-reverse”: nie ma takiego pliku ani folderu."));
  EXPECT_EQ(testing::Snapshot(Sheet()), before);
  EXPECT_EQ(fakes.dialogs.raceShown, 0);
}

}  // namespace
}  // namespace ostrogar
