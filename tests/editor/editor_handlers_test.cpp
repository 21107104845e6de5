/*
 * Tests TEditorHandlers, the editor window's event handlers, against a recording desktop that
 * stands in for every dialog and message box. Each desktop call leaves a prefixed entry in a log,
 * and the model's change callback adds "changed" for each redraw. The tests therefore compare the
 * exact order of file dialogs, questions, warnings and redraws. Restart rewrites a two-line
 * fixture file and rebuilds the desktop and the handlers, so every case in a loop starts alike.
 * TEditorAtWork wraps the same handlers as a TSavingProgram, so the cases shared with the other
 * program run against the editor too.
 */
#include "editor/model/editor_handlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/common/shared_file_cases.h"
#include "tests/support/temporary_folder.h"

namespace otvedytor {
namespace {

namespace fs = std::filesystem;
using otv::testing::ReadBytes;
using otv::testing::WriteBytes;

// Records what the handlers ask of the desktop, in order, with the window's redraws between.
class TRecordingDesktop final : public IEditorDesktop {
 public:
  // Keeps the dialog's setup for later checks and returns the preset choice; an empty optional
  // acts as a cancelled dialog.
  std::optional<fs::path> ChooseFileToLoad(const otv::TFileDialogSetup& setup) override {
    lastSetup = setup;
    log.push_back("load " + setup.proposedName.string());
    return loadChoice;
  }
  std::optional<fs::path> ChooseFileToSave(const otv::TFileDialogSetup& setup) override {
    lastSetup = setup;
    log.push_back("save " + setup.proposedName.string());
    return saveChoice;
  }
  // onAsk runs after the question is logged and before it is answered, so a test can change the
  // disk while the question is open.
  bool AskYesNo(const std::string& question) override {
    log.push_back("ask " + question);
    if (onAsk) onAsk();
    return answer;
  }
  otv::TAnswer AskYesNoCancel(const std::string& question) override {
    log.push_back("commit? " + question);
    return commitAnswer;
  }
  // onAskToSave runs while the save question is open; the tests use it to break the file the
  // answer will save into, or to throw.
  otv::TAnswer AskToSave(const std::string& question) override {
    log.push_back("save? " + question);
    if (onAskToSave) onAskToSave();
    return saveAnswer;
  }
  void ShowInformation(const std::string& text) override { log.push_back("info " + text); }
  void ShowWarning(const std::string& text) override { log.push_back("warning " + text); }
  otv::TFileAnswer AskAboutFile(const std::string& warning, bool mayOverwrite) override {
    // The prefix records whether the warning offered an overwrite button, so tests can tell the
    // two kinds of file warning apart.
    log.push_back((mayOverwrite ? "file? (may overwrite) " : "file? ") + warning);
    return fileAnswer;
  }
  // The onAbout and onHelp hooks may throw, which lets tests check that the handlers report
  // failures from these dialogs.
  void ShowAbout() override {
    log.push_back("about");
    if (onAbout) onAbout();
  }
  void ShowHelp() override {
    log.push_back("help");
    if (onHelp) onHelp();
  }

  std::vector<std::string> log;
  otv::TFileDialogSetup lastSetup;
  std::optional<fs::path> loadChoice;
  std::optional<fs::path> saveChoice;
  // By default a yes-or-no question gets yes, a file warning gets Cancel, and the commit and save
  // questions get Yes.
  bool answer = true;
  otv::TFileAnswer fileAnswer = otv::TFileAnswer::Cancel;
  otv::TAnswer commitAnswer = otv::TAnswer::Yes;
  otv::TAnswer saveAnswer = otv::TAnswer::Yes;
  std::function<void()> onAsk, onAskToSave, onAbout, onHelp;
};

class EditorHandlers : public ::testing::Test {
 protected:
  // Every test starts from a fresh fixture file, a fresh desktop and fresh handlers.
  EditorHandlers() { Restart(); }

  // A fresh window and desktop, and the fixture file as it was.
  void Restart() {
    // Earlier cases save into this file or replace it with a folder, so it is rewritten before
    // each case.
    WriteBytes(loaded_, "a\r\nb\r\n");
    // desktop_ is reset in place rather than replaced, so the handlers built next refer to the
    // very object the test reads.
    desktop_ = TRecordingDesktop();
    desktop_.loadChoice = loaded_;
    // The change callback writes "changed" into the same log, which places each redraw among the
    // dialogs.
    handlers_ =
        std::make_unique<TEditorHandlers>(desktop_, [this] { desktop_.log.push_back("changed"); });
  }

  // Loads the fixture and commits a new text for line 2.
  void LoadAndCommit(const std::string& text = "zmiana") {
    handlers_->WczytajClick();
    handlers_->LRzeczyChange(2);
    handlers_->EDaneChange(text);
    handlers_->BOKClick();
    // The log is cleared so the test sees only what happens after this point.
    desktop_.log.clear();
  }

  const TEditorModel& Model() const { return handlers_->Model(); }

  otv::testing::TTemporaryFolder folder_;
  // This member is declared after folder_, so the folder exists before the path is built from it.
  const fs::path loaded_ = folder_ / "postać.otv";
  TRecordingDesktop desktop_;
  std::unique_ptr<TEditorHandlers> handlers_;
};

TEST_F(EditorHandlers, WczytajOffersDLoadAndLoadsTheChosenFile) {
  desktop_.loadChoice.reset();
  handlers_->WczytajClick();
  EXPECT_EQ(desktop_.lastSetup.filterDescription, "Pliki programu [*.otv]");
  EXPECT_EQ(desktop_.lastSetup.filterPattern, "*.OTV");
  EXPECT_EQ(desktop_.lastSetup.defaultExtension, "otv");
  // With no file open the dialog proposes "postacie.otv"; cancelling still redraws once.
  EXPECT_EQ(desktop_.log, (std::vector<std::string>{"load postacie.otv", "changed"}));
  EXPECT_FALSE(Model().EntriesEnabled()) << "cancelled";

  desktop_.loadChoice = loaded_;
  handlers_->WczytajClick();
  EXPECT_TRUE(Model().EntriesEnabled());
  EXPECT_EQ(Model().EDane(), "a");
  EXPECT_EQ(Model().EPlik(), loaded_);
  handlers_->WczytajClick();
  // Once a file is open, the dialog proposes that file's path.
  EXPECT_EQ(desktop_.lastSetup.proposedName, loaded_) << "the open file is proposed";
}

TEST_F(EditorHandlers, AFileNamedAtStartOpensOrIsReportedByNameWithTheReason) {
  const fs::path missing = folder_ / "brak.otv";
  handlers_->Open(missing);
  EXPECT_EQ(desktop_.log, (std::vector<std::string>{"changed",
                                                    "warning Plik „" + missing.string() +
                                                        "”: nie ma takiego pliku ani folderu.",
                                                    "changed"}));
  EXPECT_FALSE(Model().EntriesEnabled());

  handlers_->Open(loaded_);
  EXPECT_EQ(Model().EPlik(), loaded_);
  EXPECT_EQ(Model().WindowTitle(), "postać.otv – O: TV KL - Rezezi OTV");
}

TEST_F(EditorHandlers, ZapiszWritesToTheOpenFileAndZapiszJakoAsksWhere) {
  const fs::path other = folder_ / "kopia.otv";
  handlers_->ZapiszClick();
  handlers_->ZapiszJakoClick();
  // With no file open, both save handlers only redraw.
  EXPECT_EQ(desktop_.log, (std::vector<std::string>{"changed", "changed"})) << "no file open";

  LoadAndCommit();
  handlers_->ZapiszClick();
  // Saving the open file shows no dialog and asks nothing; only the redraw is logged.
  EXPECT_EQ(desktop_.log, std::vector<std::string>{"changed"}) << "no dialog, no question";
  EXPECT_EQ(ReadBytes(loaded_), "a\r\nzmiana\r\n");
  EXPECT_EQ(Model().WindowTitle(), "postać.otv – O: TV KL - Rezezi OTV");

  desktop_.saveChoice.reset();
  handlers_->ZapiszJakoClick();
  EXPECT_EQ(desktop_.lastSetup.filterDescription, "Pliki programu (*.otv)");
  EXPECT_EQ(desktop_.lastSetup.proposedName, loaded_);
  EXPECT_EQ(Model().EPlik(), loaded_) << "cancelled";

  desktop_.saveChoice = other;
  handlers_->ZapiszJakoClick();
  // A file with no unsaved change can still be saved under a new name, which then becomes the open
  // file.
  EXPECT_EQ(ReadBytes(other), "a\r\nzmiana\r\n") << "an unchanged file may be saved as another";
  EXPECT_EQ(Model().EPlik(), other) << "the copy is now the open file";

  LoadAndCommit("druga");
  desktop_.answer = false;
  handlers_->ZapiszJakoClick();
  // log[0] is the save dialog; log[1] is the replace question, which names the file by its name
  // alone.
  EXPECT_EQ(desktop_.log[1], "ask Plik „kopia.otv” już istnieje. Czy go zastąpić?");
  EXPECT_EQ(ReadBytes(other), "a\r\nzmiana\r\n");
  EXPECT_TRUE(Model().ZapiszEnabled());

  desktop_.saveChoice = loaded_;
  desktop_.log.clear();
  handlers_->ZapiszJakoClick();
  // Choosing the name of the file already open skips the replace question.
  EXPECT_EQ(desktop_.log, (std::vector<std::string>{"save " + loaded_.string(), "changed"}))
      << "the open file is replaced without a question";
  EXPECT_EQ(ReadBytes(loaded_), "a\r\ndruga\r\n");
  EXPECT_FALSE(Model().ZapiszEnabled());
}

// Text typed in EDane and not committed: "Tak" commits it, "Nie" drops it, "Anuluj" stays.
TEST_F(EditorHandlers, TypedTextIsCommittedDroppedOrKeptAsTheUserAnswers) {
  const fs::path second = folder_ / "druga.otv";
  WriteBytes(second, "c\r\nd\r\n");
  const struct {
    const char* name;
    std::function<bool(TEditorHandlers&)> leave;  // whether the user got where he went
    const char* before;
    bool leavesTheFile;
  } ways[] = {
      {"another entry",
       [](TEditorHandlers& h) { return h.LRzeczyChange(1), h.Model().SelectedEntry() == 1; },
       "wybraniem innego wiersza", false},
      {"another file",
       [&](TEditorHandlers& h) { return h.WczytajClick(), h.Model().EPlik() == second; },
       "wczytaniem innego pliku", true},
      {"closing", [](TEditorHandlers& h) { return h.FormCloseQuery(); }, "zakończeniem programu",
       true},
  };
  for (const auto& way : ways) {
    // Each way of leaving is tried with all three answers, nine runs in all.
    for (const otv::TAnswer answer : {otv::TAnswer::Yes, otv::TAnswer::No, otv::TAnswer::Cancel}) {
      SCOPED_TRACE(std::string(way.name) + ", answer " + std::to_string(static_cast<int>(answer)));
      Restart();
      handlers_->WczytajClick();
      handlers_->LRzeczyChange(2);
      handlers_->EDaneChange("wpisany");
      desktop_.log.clear();
      desktop_.loadChoice = second;
      desktop_.commitAnswer = answer;
      // Saving is declined so that, once a committed text has been asked about, leaving the file
      // can still go on.
      desktop_.saveAnswer = otv::TAnswer::No;

      const bool wentOn = way.leave(*handlers_);
      EXPECT_EQ(desktop_.log.front(),
                "commit? Tekst wpisany dla wiersza „2. Poruszanie.Min” nie został zatwierdzony "
                "przyciskiem OK. Czy zatwierdzić go przed " +
                    std::string(way.before) + "?");
      EXPECT_EQ(wentOn, answer != otv::TAnswer::Cancel);
      if (answer == otv::TAnswer::Cancel) {
        EXPECT_EQ(Model().EDane(), "wpisany");
        EXPECT_TRUE(Model().BOKEnabled());
      }
      // A committed text is an unsaved change, which leaving the file asks about next.
      const bool committed = answer == otv::TAnswer::Yes;
      // A second question about saving comes only when the text was committed and the way leaves
      // the file.
      EXPECT_EQ(desktop_.log[1].rfind("save? ", 0) == 0, committed && way.leavesTheFile);
      if (!way.leavesTheFile) {
        EXPECT_EQ(Model().Lines().Line(2), committed ? "wpisany" : "b");
        EXPECT_EQ(Model().ZapiszEnabled(), committed);
      }
    }
  }
}

// A committed change not saved: "Zapisz" saves and goes on only when the save succeeded,
// "Nie zapisuj" drops it, "Anuluj" stays.
TEST_F(EditorHandlers, AnUnsavedChangeIsSavedDroppedOrKeptAsTheUserAnswers) {
  const fs::path second = folder_ / "druga.otv";
  WriteBytes(second, "c\r\nd\r\n");
  const struct {
    const char* name;
    otv::TAnswer answer;
    bool saveFails;
    bool wentOn;
    const char* fileAfter;
  } cases[] = {
      {"Zapisz", otv::TAnswer::Yes, false, true, "a\r\nzmiana\r\n"},
      {"Zapisz, and the save fails", otv::TAnswer::Yes, true, false, "a\r\nb\r\n"},
      {"Nie zapisuj", otv::TAnswer::No, false, true, "a\r\nb\r\n"},
      {"Anuluj", otv::TAnswer::Cancel, false, false, "a\r\nb\r\n"},
  };
  for (const bool closing : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(closing ? "closing, " : "loading, ") + c.name);
      Restart();
      LoadAndCommit();
      desktop_.loadChoice = second;
      desktop_.saveAnswer = c.answer;
      if (c.saveFails) {
        // The file is replaced by a folder while the save question is open; with Overwrite given
        // to the warning that follows, the save is attempted and fails.
        desktop_.onAskToSave = [&] {
          fs::remove(loaded_);
          fs::create_directory(loaded_);  // nothing can be saved in its place
        };
        desktop_.fileAnswer = otv::TFileAnswer::Overwrite;
      }

      // Loading counts as going on only when the second file became the open one.
      const bool wentOn = closing ? handlers_->FormCloseQuery()
                                  : (handlers_->WczytajClick(), Model().EPlik() == second);
      EXPECT_EQ(desktop_.log.front(),
                std::string("save? Plik „postać.otv” ma niezapisane zmiany. "
                            "Czy zapisać je przed ") +
                    (closing ? "zakończeniem programu?" : "wczytaniem innego pliku?"));
      EXPECT_EQ(wentOn, c.wentOn);
      if (c.saveFails) {
        // The folder left in place of the file is removed so that the next Restart can write the
        // fixture file again.
        fs::remove(loaded_);
        // The failed save is reported exactly once, not again by the handler that asked to save.
        EXPECT_EQ(std::count(desktop_.log.begin(), desktop_.log.end(),
                             "warning Nie zapisano. Plik „" + loaded_.string() +
                                 "”: nie jest zwykłym plikiem, lecz folderem."),
                  1);
        EXPECT_EQ(Model().EDane(), "zmiana") << "the change is kept to be saved again";
        EXPECT_TRUE(Model().ZapiszEnabled());
      } else {
        EXPECT_EQ(ReadBytes(loaded_), c.fileAfter);
      }
    }
  }
}

TEST_F(EditorHandlers, EveryHandlerTellsItsFailureOverTheRedrawnWindowAndGoesOn) {
  const fs::path missing = folder_ / "brak" / "plik.otv";
  const std::string missingText =
      "Plik „" + missing.string() + "”: nie ma takiego pliku ani folderu.";
  const struct {
    const char* name;
    std::function<void()> setUp;
    std::function<void(TEditorHandlers&)> run;
    std::string text;
    std::string kind = "warning ";  // a notice that something was done for the user: "info "
  } cases[] = {
      {"a missing file", [&] { desktop_.loadChoice = missing; },
       [](TEditorHandlers& h) { h.WczytajClick(); }, missingText},
      {"a save into a missing folder", [&] { desktop_.saveChoice = missing; },
       [](TEditorHandlers& h) { h.ZapiszJakoClick(); },
       "Nie zapisano. Plik „" + missing.string() + "”: folder, w którym ma się znaleźć, nie istnieje."},
      {"text outside the code page", [] {},
       [](TEditorHandlers& h) {
         // This text cannot be written in the file's encoding, so committing it is refused with a
         // warning.
         h.EDaneChange("Жук");
         h.BOKClick();
       },
       "Tekstu nie można zapisać: zawiera znaki spoza kodowania pliku."},
      {"a line beyond the end", [] {},
       [](TEditorHandlers& h) {
         h.LRzeczyChange(3);
         h.EDaneChange("c");
         h.BOKClick();
       },
       "Wiersza 3 nie było w pliku (liczba wierszy pliku: 2). Dopisano go na końcu pliku.",
       "info "},
      {"the about box", [&] { desktop_.onAbout = [] { throw std::runtime_error("zepsute"); }; },
       [](TEditorHandlers& h) { h.Button1Click(); }, "zepsute"},
      {"the help", [&] { desktop_.onHelp = [] { throw std::bad_alloc(); }; },
       [](TEditorHandlers& h) { h.HelpClick(); }, "Brak pamięci."},
      {"the closing question", [&] { desktop_.onAskToSave = [] { throw 1; }; },
       [](TEditorHandlers& h) { EXPECT_FALSE(h.FormCloseQuery()) << "stays open"; },
       "Nieznany błąd."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    LoadAndCommit();
    c.setUp();
    c.run(*handlers_);
    // Each failure or notice has to appear between two redraws, at the very end of the log.
    const std::vector<std::string> ending = {"changed", c.kind + c.text, "changed"};
    ASSERT_GE(desktop_.log.size(), ending.size());
    EXPECT_EQ(std::vector<std::string>(desktop_.log.end() - 3, desktop_.log.end()), ending);
    // The message must appear once, so a handler that reports a failure may not report it again on
    // its way out.
    EXPECT_EQ(std::count(desktop_.log.begin(), desktop_.log.end(), c.kind + c.text), 1);
  }
}

// The editor driven as the cases of files shared with other programs expect.
class TEditorAtWork final : public otv::testing::TSavingProgram {
 public:
  // The redraw callback does nothing here; Said keeps only what the user is told anyway.
  TEditorAtWork() : handlers_(desktop_, [] {}) {}

  void Load(const fs::path& file) override {
    // A missing file is first written with the same two lines the fixture uses, as Load promises.
    if (!fs::exists(file)) WriteBytes(file, "a\r\nb\r\n");
    desktop_.loadChoice = file;
    handlers_.WczytajClick();
  }
  void ChangeSomething() override {
    handlers_.LRzeczyChange(2);
    handlers_.EDaneChange(otv::testing::kMark);
    handlers_.BOKClick();
  }
  void Save() override { handlers_.ZapiszClick(); }
  void WindowActivated() override { handlers_.WindowActivated(); }
  void AnswerFile(otv::TFileAnswer answer) override { desktop_.fileAnswer = answer; }
  void AnswerYesNo(bool yes) override { desktop_.answer = yes; }
  // The editor has unsaved changes exactly when Zapisz is enabled.
  bool HasUnsavedChanges() override { return handlers_.Model().ZapiszEnabled(); }

  // The desktop's record in the words the cases use; the dialogs and redraws are left out.
  std::vector<std::string> Said() override {
    // "file? (may overwrite) " is checked before "file? " because the shorter prefix also matches
    // the longer one. Entries matching no prefix, such as file dialogs, commit and save questions
    // and redraws, are dropped.
    static constexpr std::pair<std::string_view, std::string_view> kWords[] = {
        {"file? (may overwrite) ", "file question (may overwrite) "},
        {"file? ", "file question "},
        {"info ", "message "},
        {"warning ", "warning "},
        {"ask ", "question "},
    };
    std::vector<std::string> said;
    for (const std::string& entry : desktop_.log) {
      for (const auto& [recorded, word] : kWords) {
        if (entry.starts_with(recorded)) {
          said.push_back(std::string(word) + entry.substr(recorded.size()));
          break;
        }
      }
    }
    // Clearing the log makes each call return only what was said since the previous call.
    desktop_.log.clear();
    return said;
  }

 private:
  TRecordingDesktop desktop_;
  // The handlers are declared after desktop_, so the desktop they are given in the constructor
  // already exists.
  TEditorHandlers handlers_;
};

TEST(EditorSharedFiles, SavingInPlaceLosesNobodysWorkWithoutAQuestion) {
  otv::testing::RunSharedFileCases([] { return std::make_unique<TEditorAtWork>(); });
}

TEST(EditorSharedFiles, AFileOpenedThroughALinkedFolderIsSavedWhereItWasFound) {
  otv::testing::RunLinkedFolderCase([] { return std::make_unique<TEditorAtWork>(); });
}

TEST(EditorSharedFiles, AFileChangedElsewhereIsOfferedForLoadingOnceWhenNothingIsUnsaved) {
  otv::testing::RunReloadOffer([] { return std::make_unique<TEditorAtWork>(); });
}

}  // namespace
}  // namespace otvedytor
