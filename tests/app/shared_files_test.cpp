/*
 * Plugs the generator into the shared file cases. TGeneratorAtWork turns each step the cases ask
 * of a saving program (loading, editing, saving, window activation) into a TGenerator command,
 * dropped file or edit. It answers the program's questions through the fake messages. Said reports
 * back only what the player was told or asked. The fixture gives every program it starts the same
 * recovery folder, so the copies in one case share it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "generator/app/generator.h"
#include "tests/support/fake_services.h"
#include "tests/common/shared_file_cases.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_program.h"

// The generator's "Zapisz" against what other programs do to the open file meanwhile.
namespace ostrogar {
namespace {

namespace fs = std::filesystem;
using otv::testing::TSavingProgram;

const fs::path kBlank = fs::path(OSTROGAR_TEST_DATA) / "characters" / "blank_2_0.otv";

class TGeneratorAtWork final : public TSavingProgram {
 public:
  // pok=0 keeps the race dialog out of FormShow, as WithoutTheOptionTheBlankSheetStays shows. Both
  // values are set before FormShow reads them.
  explicit TGeneratorAtWork(const fs::path& recoveryFolder) {
    fakes_.settings.values["pok"] = "0";
    fakes_.settings.values["akt"] = "0";
    app_ = std::make_unique<TGenerator>(
        fakes_.Services(), fakes_.frame,
        TStartupArguments{testing::kTestProgram, "", recoveryFolder});
    app_->FormCreate();
    app_->FormShow();
  }

  void Load(const fs::path& file) override {
    // A file the case has not made yet starts as a copy of the blank fixture, so there is always a
    // character to drop.
    if (!fs::exists(file)) fs::copy_file(kBlank, file);
    app_->Run(TDropFile{file});
  }
  void ChangeSomething() override {
    app_->Run(TEditText{TTextField::Eimie, otv::testing::kMark});
  }
  void Save() override { app_->Run(TCommand::BSaveClick); }
  void WindowActivated() override { app_->Run(TWindowActivated{}); }
  // Replaces any queued file answers with this single one.
  void AnswerFile(otv::TFileAnswer answer) override { fakes_.messages.fileAnswers = {answer}; }
  void AnswerYesNo(bool yes) override { fakes_.messages.answerYes = yes; }
  bool HasUnsavedChanges() override { return app_->Document().Modified(); }

  // Only what the player is told or asked; the pages shown and other calls are left out.
  std::vector<std::string> Said() override {
    std::vector<std::string> said;
    for (const std::string& entry : fakes_.log.Entries()) {
      for (const char* kind : {"warning ", "message ", "question ", "file question "}) {
        if (entry.starts_with(kind)) {
          said.push_back(entry);
          break;
        }
      }
    }
    // Clearing the log makes each call return only what was said since the previous call.
    fakes_.log.Clear();
    return said;
  }

 private:
  testing::TFakeServices fakes_;
  std::unique_ptr<TGenerator> app_;
};

class GeneratorSharedFiles : public ::testing::Test {
 protected:
  std::unique_ptr<TSavingProgram> Start() {
    return std::make_unique<TGeneratorAtWork>(recovery_.Path());
  }
  testing::TTemporaryFolder recovery_;
};

TEST_F(GeneratorSharedFiles, SavingInPlaceLosesNobodysWorkWithoutAQuestion) {
  otv::testing::RunSharedFileCases([this] { return Start(); });
}

TEST_F(GeneratorSharedFiles, AFileOpenedThroughALinkedFolderIsSavedWhereItWasFound) {
  otv::testing::RunLinkedFolderCase([this] { return Start(); });
}

TEST_F(GeneratorSharedFiles, AFileChangedElsewhereIsOfferedForLoadingOnceWhenNothingIsUnsaved) {
  otv::testing::RunReloadOffer([this] { return Start(); });
}

}  // namespace
}  // namespace ostrogar
