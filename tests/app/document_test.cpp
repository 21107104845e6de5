#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>

#include "common/atomic_file.h"
#include "common/outside_file.h"
#include "generator/app/generator.h"
#include "generator/rules/race_templates.h"
#include "generator/storage/character_file_reader.h"
#include "tests/support/fake_services.h"
#include "tests/support/sheet_snapshot.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_program.h"

// The character as a document: which file it belongs to, whether it has unsaved changes, the
// question before they would be lost, the recent files and the copy that survives a crash.
namespace ostrogar {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::EndsWith;
using ::testing::StartsWith;
using ::testing::UnorderedElementsAre;
using T = TTraitId;
using F = TTextField;
using D = TStepDirection;

const fs::path kCharacters = fs::path(OSTROGAR_TEST_DATA) / "characters";
const std::string kProgram = testing::kTestProgram;
const std::string kCaption = "Ostrogar: Tarvenia Kadrelin 2.5";

// One run of the program: made, shown (without the race dialog unless asked), and closed by the
// test when it likes. A run that is dropped without its close is a program that was killed.
struct TRun {
  explicit TRun(const fs::path& recoveryFolder, bool offerRace = false, bool restoreCopies = true,
                std::vector<TCopyAnswer> copyAnswers = {}) {
    fakes.messages.answerYes = restoreCopies;
    fakes.messages.copyAnswers = std::move(copyAnswers);
    fakes.settings.values["pok"] = offerRace ? "1" : "0";
    fakes.settings.values["akt"] = "0";
    generator = std::make_unique<TGenerator>(fakes.Services(), fakes.frame,
                                             TStartupArguments{kProgram, "", recoveryFolder});
    generator->FormCreate();
    generator->FormShow();
  }
  TGenerator& operator*() { return *generator; }
  TGenerator* operator->() { return generator.get(); }
  bool Modified() const { return generator->Document().Modified(); }
  void Click(T trait, D step = D::StepUp) {
    generator->Run(TStepTrait{trait, step});
    generator->Run(TReleaseSpinner{trait});
  }
  // Runs the copy the core scheduled after the last change, and waits until it is written.
  void CopyNow() {
    fakes.scheduler.RunPending();
    generator->FlushRecovery();
  }

  testing::TFakeServices fakes;
  std::unique_ptr<TGenerator> generator;
};

class DocumentTest : public ::testing::Test {
 protected:
  fs::path Saved(const char* name) { return files / name; }
  // Saves the run's character under `name` through the save dialog.
  void SaveAs(TRun& run, const char* name) {
    run.fakes.files.answers = {Saved(name)};
    run->Run(TCommand::ZapiszJakoClick);
  }
  // The copies and their infos; not the locks, nor the notes of the folders saved into.
  std::vector<fs::path> RecoveryFiles() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(recovery.Path())) {
      const fs::path extension = entry.path().extension();
      if (extension != ".lock" && extension != ".folders")
        found.push_back(entry.path().filename());
    }
    return found;
  }

  testing::TTemporaryFolder files;
  testing::TTemporaryFolder recovery;
};

TEST_F(DocumentTest, EveryKindOfActionMarksTheCharacterChangedAndUndoingItClearsTheMark) {
  const std::vector<std::pair<const char*, std::function<void(TGenerator&)>>> actions = {
      {"step",
       [](TGenerator& g) {
         g.Run(TStepTrait{T::Kondycja, D::StepUp});
       }},
      {"text",
       [](TGenerator& g) {
         g.Run(TEditText{F::Eimie, "Borgil"});
       }},
      {"slot name",
       [](TGenerator& g) {
         g.Run(TEditSlotName{T::Wiedza1, "potwory"});
       }},
      {"notes",
       [](TGenerator& g) {
         g.Run(TEditLines{TLinesField::MWypos, {"Lina"}});
       }},
      {"check",
       [](TGenerator& g) {
         g.Run(TClickCheck{TCheckField::CDolacz, true});
       }},
      {"slider",
       [](TGenerator& g) {
         g.Run(TMoveSlider{TSliderField::SOS1, 2});
       }},
      {"roll", [](TGenerator& g) { g.Run(TCommand::BLosujCechyClick); }},
  };
  for (const auto& [name, act] : actions) {
    SCOPED_TRACE(name);
    TRun run(recovery.Path());
    EXPECT_FALSE(run.Modified());
    EXPECT_EQ(run.fakes.frame.title, kCaption);
    act(*run);
    EXPECT_TRUE(run.Modified());
    EXPECT_EQ(run.fakes.frame.title, "Bez nazwy* \u2013 " + kCaption);
    run->Run(TCommand::Cofnij1Click);
    EXPECT_FALSE(run.Modified());
    EXPECT_EQ(run.fakes.frame.title, kCaption);
  }
}

TEST_F(DocumentTest, ASaveNamesTheFileAndUndoingBackToItIsUnchangedAgain) {
  TRun run(recovery.Path());
  run.Click(T::Kondycja);
  SaveAs(run, "Borgil.otv");
  EXPECT_FALSE(run.Modified());
  EXPECT_EQ(run.fakes.frame.title, "Borgil.otv \u2013 " + kCaption);

  run.Click(T::Sila);
  EXPECT_EQ(run.fakes.frame.title, "Borgil.otv* \u2013 " + kCaption);
  run->Run(TCommand::Cofnij1Click);
  EXPECT_FALSE(run.Modified());
  // Before the save the character was the same file's, changed.
  run->Run(TCommand::Cofnij1Click);
  EXPECT_EQ(run.fakes.frame.title, "Borgil.otv* \u2013 " + kCaption);

  // "Zapisz" writes the file it belongs to, without a dialog.
  run.fakes.files.requests.clear();
  run->Run(TCommand::BSaveClick);
  EXPECT_THAT(run.fakes.files.requests, IsEmpty());
  EXPECT_FALSE(run.Modified());
  EXPECT_EQ(otv::ReadWholeFile(Saved("Borgil.otv"), otv::kDocumentFileLimit).substr(0, 2), "1\r");
}

TEST_F(DocumentTest, ALoadBelongsToItsFileAndUndoingItGivesBackTheCharacterBefore) {
  TRun run(recovery.Path());
  run.Click(T::Kondycja);
  run.fakes.files.answers = {kCharacters / "rich_2_0.otv"};
  run->Run(TCommand::BLoadClick);
  EXPECT_FALSE(run.Modified());
  EXPECT_EQ(run.fakes.frame.title, "rich_2_0.otv \u2013 " + kCaption);
  run->Run(TCommand::Cofnij1Click);
  EXPECT_TRUE(run.Modified());
  EXPECT_EQ(run.fakes.frame.title, "Bez nazwy* \u2013 " + kCaption);
  run->Run(TCommand::Ponow1Click);
  EXPECT_FALSE(run.Modified());
}

// Each action that would lose unsaved changes asks first; "Anuluj" keeps everything, "Nie
// zapisuj" lets the character go, "Zapisz" goes on only when the save succeeded.
TEST_F(DocumentTest, TheQuestionBeforeChangesAreLostDecidesForCloseNewLoadAndDrop) {
  const fs::path other = kCharacters / "rich_2_0.otv";
  const struct {
    const char* name;
    const char* before;
    std::function<bool(TRun&)> act;  // true when the character was let go
  } cases[] = {
      {"close", "zamknięciem programu", [](TRun& r) { return r->FormCloseQuery(); }},
      {"new", "utworzeniem nowej postaci",
       [](TRun& r) {
         r.fakes.dialogs.raceResult = TModalResult::Ok;
         r->Run(TCommand::BitBtn1Click);
         return r.fakes.dialogs.raceShown > 0;
       }},
      {"load", "wczytaniem innej postaci",
       [other](TRun& r) {
         r.fakes.files.answers.push_back(other);
         r->Run(TCommand::BLoadClick);
         return r->Sheet().Text(F::Eimie) == "Żółwik Ąę";
       }},
      {"drop", "wczytaniem innej postaci",
       [other](TRun& r) {
         r->Run(TDropFile{other});
         return r->Sheet().Text(F::Eimie) == "Żółwik Ąę";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const TSaveAnswer answer :
         {TSaveAnswer::Cancel, TSaveAnswer::Discard, TSaveAnswer::Save}) {
      TRun run(recovery.Path());
      run->Run(TEditText{F::Eimie, "Borgil"});
      run.fakes.messages.saveAnswer = answer;
      if (answer == TSaveAnswer::Save) run.fakes.files.answers = {Saved("Borgil.otv")};
      const bool letGo = c.act(run);
      EXPECT_THAT(run.fakes.messages.asked,
                  ElementsAre(std::string("Postać „Borgil” ma niezapisane zmiany. Czy zapisać je "
                                          "przed ") +
                              c.before + "?"));
      EXPECT_EQ(letGo, answer != TSaveAnswer::Cancel);
      EXPECT_EQ(fs::exists(Saved("Borgil.otv")), answer == TSaveAnswer::Save);
      fs::remove(Saved("Borgil.otv"));
    }
  }
}

TEST_F(DocumentTest, ASaveThatFailsOrIsCancelledLetsNothingGo) {
  TRun run(recovery.Path());
  run->Run(TEditText{F::Eimie, "Borgil"});
  run.fakes.messages.saveAnswer = TSaveAnswer::Save;
  run.fakes.files.answers = {files.Path() / "no such folder" / "Borgil.otv"};
  EXPECT_FALSE(run->FormCloseQuery());
  run.fakes.files.answers = {std::nullopt};  // the save dialog cancelled
  EXPECT_FALSE(run->FormCloseQuery());
  run.fakes.files.answers = {std::nullopt};
  run->Run(TCommand::BLoadClick);
  EXPECT_EQ(run->Sheet().Text(F::Eimie), "Borgil");
  EXPECT_TRUE(run.Modified());
}

TEST_F(DocumentTest, WithoutChangesCloseAsksWhetherToLeaveAndTheOthersDoNotAsk) {
  TRun run(recovery.Path());
  run.fakes.messages.answerYes = false;
  EXPECT_FALSE(run->FormCloseQuery());
  EXPECT_THAT(run.fakes.messages.asked, ElementsAre("Czy chcesz zakończyć program?"));
  run->Run(TDropFile{kCharacters / "rich_2_0.otv"});
  EXPECT_EQ(run.fakes.messages.asked.size(), 1U);
}

TEST_F(DocumentTest, RecentFilesListTheNewestFirstKeepEightAndDropAFileThatWentAway) {
  TRun run(recovery.Path());
  std::vector<fs::path> saved;
  for (int i = 1; i <= 9; ++i) {
    saved.push_back(Saved(("postać" + std::to_string(i) + ".otv").c_str()));
    run.fakes.files.answers = {saved.back()};
    run->Run(TCommand::ZapiszJakoClick);
  }
  run->Run(TDropFile{saved[2]});  // loaded again: to the top
  const auto& recent = run->RecentFiles().Files();
  ASSERT_EQ(recent.size(), 8U);
  EXPECT_EQ(recent[0], saved[2]);
  EXPECT_EQ(recent[1], saved[8]);
  EXPECT_EQ(recent[7], saved[1]);  // the first dropped off

  fs::remove(saved[8]);
  run->Run(TOpenRecent{1});
  EXPECT_THAT(run.fakes.messages.shown.back(), StartsWith("Plik „" + otv::PathForMessage(saved[8])));
  EXPECT_EQ(run->RecentFiles().Files().size(), 7U);

  // The list outlives the run.
  run->FormClose();
  TRun next(recovery.Path());
  next.fakes.settings.values = run.fakes.settings.values;
  next->FormShow();
  EXPECT_EQ(next->RecentFiles().Files(), run->RecentFiles().Files());
}

TEST_F(DocumentTest, ACopyOfAChangedCharacterIsKeptUntilSaveLoadOrClose) {
  TRun run(recovery.Path());
  EXPECT_FALSE(run.fakes.scheduler.pending);  // nothing changed, nothing to copy
  run.Click(T::Kondycja);
  ASSERT_TRUE(run.fakes.scheduler.pending);
  run.CopyNow();
  EXPECT_EQ(RecoveryFiles().size(), 2U);  // the copy and what it belonged to

  SaveAs(run, "Borgil.otv");
  run->FlushRecovery();
  EXPECT_THAT(RecoveryFiles(), IsEmpty());

  run.Click(T::Sila);
  run.CopyNow();
  EXPECT_EQ(RecoveryFiles().size(), 2U);
  run->FormClose();
  run->FlushRecovery();
  EXPECT_THAT(RecoveryFiles(), IsEmpty());
}

// The window hands the writer a snapshot: what changes while the copy is being written goes
// into the next copy, never into half of this one.
TEST_F(DocumentTest, TheCopyHoldsTheCharacterAsItWasWhenItWasTaken) {
  TRun run(recovery.Path());
  run->Run(TEditText{F::Eimie, "Borgil"});
  run->Run(TEditLines{TLinesField::MInfo, {"Spotkany kupiec z Łodzi", "Wóz soli"}});
  run.fakes.scheduler.RunPending();
  run->Run(TEditText{F::Eimie, "Żółwik"});
  run->Run(TEditLines{TLinesField::MInfo, {"Deszcz nad Wisłą"}});
  run->FlushRecovery();
  fs::path copy;
  for (const fs::path& name : RecoveryFiles())
    if (name.extension() == ".otv") copy = recovery.Path() / name;
  ASSERT_FALSE(copy.empty());
  const otv::TCharacterFileData file = ReadCharacterFile(copy);
  EXPECT_EQ(file.Eimie, "Borgil");
  EXPECT_EQ(file.MInfo, otv::TPackedLines({"Spotkany kupiec z Łodzi", "Wóz soli"}));
}

TEST_F(DocumentTest, TheCopyOfAKilledRunIsOfferedAndRestoredFieldForField) {
  std::vector<std::string> before;
  {
    TRun killed(recovery.Path());
    killed.fakes.files.answers = {kCharacters / "rich_2_0.otv"};
    killed->Run(TCommand::BLoadClick);
    killed.Click(T::Sila);
    killed->Run(TEditText{F::EPrzeznaczenie, "Zemsta"});
    killed.CopyNow();
    before = testing::Snapshot(killed->Sheet());
  }  // killed: no close
  TRun next(recovery.Path(), true);
  ASSERT_EQ(next.fakes.messages.copiesAsked.size(), 1U);
  EXPECT_THAT(next.fakes.messages.copiesAsked[0],
              ElementsAre("„Żółwik Ąę”, plik „" + (kCharacters / "rich_2_0.otv").string() +
                          "”, zapisana 13.12.2026, 11:45:07"));
  EXPECT_EQ(next.fakes.dialogs.raceShown, 0);  // the restored character replaces the race dialog
  EXPECT_EQ(testing::Snapshot(next->Sheet()), before);
  EXPECT_TRUE(next.Modified());
  EXPECT_EQ(next.fakes.frame.title, "rich_2_0.otv* \u2013 " + kCaption);
  next.CopyNow();
  next->FormClose();
  next->FlushRecovery();
  EXPECT_THAT(RecoveryFiles(), IsEmpty());
}

TEST_F(DocumentTest, ACopyNotWantedIsRemovedAndARunningProgramsCopyIsNeverOffered) {
  TRun running(recovery.Path());
  running.Click(T::Kondycja);
  running.CopyNow();
  {
    TRun killed(recovery.Path());
    killed.Click(T::Sila);
    killed.CopyNow();
  }
  TRun next(recovery.Path(), true, false);
  ASSERT_EQ(next.fakes.messages.copiesAsked.size(), 1U);
  EXPECT_EQ(next.fakes.messages.copiesAsked[0].size(), 1U);  // the killed run's copy only
  EXPECT_EQ(next.fakes.dialogs.raceShown, 1);
  EXPECT_EQ(RecoveryFiles().size(), 2U);  // the running program's copy stays
}

// Copies of several killed runs come in one question, each with its own answer: "Później" keeps
// a copy for the next start, "Odrzuć" removes it, and of two to restore the first one is.
TEST_F(DocumentTest, CopiesOfSeveralKilledRunsAreAskedAboutInOneQuestion) {
  const std::vector<TCopyAnswer> allLater(3, TCopyAnswer::Later);
  for (const char* name : {"Borgil", "Ola", "Żaneta"}) {
    TRun killed(recovery.Path(), false, true, allLater);
    killed->Run(TEditText{F::Eimie, name});
    killed.CopyNow();
  }
  // Newest first; copies written within the file system's time step may come in any order.
  const std::string written = ", nowa postać, zapisana 13.12.2026, 11:45:07";
  {
    TRun first(recovery.Path(), false, false,
               {TCopyAnswer::Later, TCopyAnswer::Discard, TCopyAnswer::Later});
    ASSERT_EQ(first.fakes.messages.copiesAsked.size(), 1U);
    EXPECT_THAT(first.fakes.messages.copiesAsked[0],
                UnorderedElementsAre("„Żaneta”" + written, "„Ola”" + written,
                                     "„Borgil”" + written));
    EXPECT_THAT(first.fakes.messages.asked, ElementsAre(StartsWith("Po nagle zamkniętych")));
    first->FormClose();
  }
  TRun next(recovery.Path(), false, false, {TCopyAnswer::Restore, TCopyAnswer::Restore});
  ASSERT_EQ(next.fakes.messages.copiesAsked.size(), 1U);
  const std::vector<std::string>& lines = next.fakes.messages.copiesAsked[0];
  ASSERT_EQ(lines.size(), 2U) << "the one discarded is gone";
  EXPECT_EQ("„" + next->Sheet().Text(F::Eimie) + "”" + written, lines[0]) << "the first restored";
  EXPECT_EQ(RecoveryFiles().size(), 2U) << "the other copy and its info stay for later";
}

// What keeps copies from being kept, or what lies in their folder and is none, is said once at
// the start.
TEST_F(DocumentTest, ARecoveryFolderThatCannotServeIsReportedAtTheStart) {
  otv::WriteFileAtomically(files / "plik", "");
  fs::create_directory(recovery / "kopia-1-2.otv");
  {
    TRun run(files / "plik" / "kopie");
    EXPECT_THAT(run.fakes.messages.warnings,
                Contains(AllOf(StartsWith("Nie można przechowywać kopii niezapisanych postaci "
                                             "w folderze „" +
                                             (files / "plik" / "kopie").string() + "”: "),
                                  EndsWith(". Po awarii lub nagłym zamknięciu programu "
                                           "niezapisane zmiany przepadną."))));
  }
  TRun run(recovery.Path());
  EXPECT_THAT(run.fakes.messages.warnings,
              Contains("W folderze kopii zapasowych „" + recovery.Path().string() +
                          "” pominięto pliki, które nie są kopiami postaci: „kopia-1-2.otv”."));
}

// A character built by random steps, saved and loaded again, shows every field as it was.
TEST_F(DocumentTest, SavingAndLoadingRandomCharactersGivesEveryShownFieldBack) {
  std::mt19937 random(20261213);
  std::vector<T> traits;
  for (T trait : Traits())
    traits.push_back(trait);
  for (int round = 0; round < 40; ++round) {
    TRun run(recovery.Path());
    run.fakes.dialogs.raceChoice = [&random](TRaceDialogState& state) {
      state.itemIndex = static_cast<int>(random() % kRaceEntryCount);
    };
    run.fakes.dialogs.raceResult = TModalResult::Ok;
    run->Run(TCommand::BitBtn1Click);
    for (int step = 0; step < 60; ++step) {
      const T trait = traits[random() % traits.size()];
      run.Click(trait, random() % 3 == 0 ? D::StepDown : D::StepUp);
    }
    run->Run(TEditText{F::Eimie, "Postać " + std::to_string(round)});
    run->Run(TClickCheck{TCheckField::CProfesja, true});
    run->Run(TEditText{F::EProfesja, "Kowal"});
    const std::vector<std::string> shown = testing::Snapshot(run->Sheet());
    SaveAs(run, "losowa.otv");
    run->Run(TCommand::BitBtn1Click);
    run->Run(TDropFile{Saved("losowa.otv")});
    ASSERT_EQ(testing::Snapshot(run->Sheet()), shown) << "round " << round;
  }
}

}  // namespace
}  // namespace ostrogar
