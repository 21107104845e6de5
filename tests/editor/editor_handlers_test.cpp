#include "editor/model/editor_handlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/common/temporary_folder.h"

namespace otvedytor {
namespace {

namespace fs = std::filesystem;
using otv::testing::ReadBytes;
using otv::testing::WriteBytes;

// Records what the handlers ask of the desktop, in order, with the window's redraws between.
class TRecordingDesktop final : public IEditorDesktop {
 public:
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
  bool AskYesNo(const std::string& question) override {
    log.push_back("ask " + question);
    if (onAsk) onAsk();
    return answer;
  }
  void ShowInformation(const std::string& text) override { log.push_back("info " + text); }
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
  bool answer = true;
  std::function<void()> onAsk, onAbout, onHelp;
};

class EditorHandlers : public ::testing::Test {
 protected:
  EditorHandlers() {
    WriteBytes(loaded_, "a\r\nb\r\n");
    desktop_.loadChoice = loaded_;
  }

  // Loads the fixture and commits a new text for line 2.
  void LoadAndCommit(const std::string& text = "zmiana") {
    handlers_.WczytajClick();
    handlers_.LRzeczyChange(2);
    handlers_.EDaneChange(text);
    handlers_.BOKClick();
    desktop_.log.clear();
  }

  const TEditorModel& Model() const { return handlers_.Model(); }

  otv::testing::TTemporaryFolder folder_;
  const fs::path loaded_ = folder_ / "postać.otv";
  TRecordingDesktop desktop_;
  TEditorHandlers handlers_{desktop_, [this] { desktop_.log.push_back("changed"); }};
};

TEST_F(EditorHandlers, WczytajOffersDLoadAndLoadsTheChosenFile) {
  desktop_.loadChoice.reset();
  handlers_.WczytajClick();
  EXPECT_EQ(desktop_.lastSetup.filterDescription, "Pliki programu [*.otv]");
  EXPECT_EQ(desktop_.lastSetup.filterPattern, "*.OTV");
  EXPECT_EQ(desktop_.lastSetup.defaultExtension, "otv");
  EXPECT_EQ(desktop_.log, (std::vector<std::string>{"load postacie.otv", "changed"}));
  EXPECT_FALSE(Model().EntriesEnabled()) << "cancelled";

  desktop_.loadChoice = loaded_;
  handlers_.WczytajClick();
  EXPECT_TRUE(Model().EntriesEnabled());
  EXPECT_EQ(Model().EDane(), "a");
  EXPECT_EQ(Model().EPlik(), loaded_);
  handlers_.WczytajClick();
  EXPECT_EQ(desktop_.lastSetup.proposedName, loaded_) << "the file loaded last is proposed";
}

TEST_F(EditorHandlers, ZapiszProposesTheLoadedFileAndAsksOnlyBeforeReplacingAnother) {
  const fs::path other = folder_ / "kopia.otv";
  handlers_.ZapiszClick();
  EXPECT_EQ(desktop_.log, std::vector<std::string>{"changed"}) << "nothing committed: no dialog";

  LoadAndCommit();
  desktop_.saveChoice.reset();
  handlers_.ZapiszClick();
  EXPECT_EQ(desktop_.lastSetup.filterDescription, "Pliki programu (*.otv)");
  EXPECT_EQ(desktop_.lastSetup.proposedName, loaded_);
  EXPECT_TRUE(Model().ZapiszEnabled()) << "cancelled: the change is still unsaved";

  desktop_.saveChoice = other;
  handlers_.ZapiszClick();
  EXPECT_EQ(ReadBytes(other), "a\r\nzmiana\r\n");
  EXPECT_EQ(Model().EPlik(), other);

  LoadAndCommit("druga");
  desktop_.answer = false;
  handlers_.ZapiszClick();
  EXPECT_EQ(desktop_.lastSetup.proposedName, loaded_) << "still the loaded file";
  EXPECT_EQ(desktop_.log[1], "ask Plik kopia.otv już istnieje. Czy go zastąpić?");
  EXPECT_EQ(ReadBytes(other), "a\r\nzmiana\r\n");
  EXPECT_TRUE(Model().ZapiszEnabled());

  desktop_.saveChoice = loaded_;
  desktop_.log.clear();
  handlers_.ZapiszClick();
  EXPECT_EQ(desktop_.log, (std::vector<std::string>{"save " + loaded_.string(), "changed"}))
      << "the loaded file is replaced without a question";
  EXPECT_EQ(ReadBytes(loaded_), "a\r\ndruga\r\n");
  EXPECT_FALSE(Model().ZapiszEnabled());
}

TEST_F(EditorHandlers, AsksBeforeDroppingAnUnsavedChange) {
  EXPECT_TRUE(handlers_.FormCloseQuery());
  LoadAndCommit();
  desktop_.answer = false;
  handlers_.WczytajClick();
  EXPECT_EQ(desktop_.log.front(),
            "ask Zmiany w pliku nie zostały zapisane. Czy mimo to wczytać inny plik?");
  EXPECT_EQ(desktop_.log.size(), 2u) << "no dialog after No";
  EXPECT_EQ(Model().EDane(), "zmiana");
  EXPECT_FALSE(handlers_.FormCloseQuery());
  EXPECT_EQ(desktop_.log[2],
            "ask Zmiany w pliku nie zostały zapisane. Czy mimo to zakończyć program?");

  desktop_.answer = true;
  EXPECT_TRUE(handlers_.FormCloseQuery());
  handlers_.WczytajClick();
  EXPECT_EQ(Model().EDane(), "b");
}

TEST_F(EditorHandlers, EveryHandlerTellsItsFailureOverTheRedrawnWindowAndGoesOn) {
  const fs::path missing = folder_ / "brak" / "plik.otv";
  const struct {
    const char* name;
    std::function<void()> setUp;
    std::function<void(TEditorHandlers&)> run;
    std::string text;
  } cases[] = {
      {"a missing file", [&] { desktop_.loadChoice = missing; },
       [](TEditorHandlers& h) { h.WczytajClick(); }, "File not found\n" + missing.string()},
      {"a save into a missing folder", [&] { desktop_.saveChoice = missing; },
       [](TEditorHandlers& h) { h.ZapiszClick(); }, "File not found\n" + missing.string()},
      {"text outside the code page", [] {},
       [](TEditorHandlers& h) {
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
       "Wiersza 3 nie było w pliku (liczba wierszy pliku: 2). Dopisano go na końcu pliku."},
      {"the about box", [&] { desktop_.onAbout = [] { throw std::runtime_error("zepsute"); }; },
       [](TEditorHandlers& h) { h.Button1Click(); }, "zepsute"},
      {"the help", [&] { desktop_.onHelp = [] { throw std::bad_alloc(); }; },
       [](TEditorHandlers& h) { h.HelpClick(); }, "Out of memory"},
      {"the closing question", [&] { desktop_.onAsk = [] { throw 1; }; },
       [](TEditorHandlers& h) { EXPECT_FALSE(h.FormCloseQuery()) << "stays open"; },
       "Unknown error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    desktop_ = TRecordingDesktop();
    desktop_.loadChoice = loaded_;
    LoadAndCommit();
    c.setUp();
    c.run(handlers_);
    const std::vector<std::string> ending = {"changed", "info " + c.text, "changed"};
    ASSERT_GE(desktop_.log.size(), ending.size());
    EXPECT_EQ(std::vector<std::string>(desktop_.log.end() - 3, desktop_.log.end()), ending);
    EXPECT_EQ(std::count(desktop_.log.begin(), desktop_.log.end(), "info " + c.text), 1);
  }
}

}  // namespace
}  // namespace otvedytor
