#pragma once

#include "generator/app/app_context.h"
#include "generator/storage/recovery_store.h"

namespace ostrogar {

// Keeps a copy of the character while it has unsaved changes, so a crash or a killed program
// loses nothing, and offers a copy left behind by a program that is gone at the next start.
class TRecovery {
 public:
  explicit TRecovery(TAppContext& app) : app_(app), store_(app.arguments.recoveryFolder) {
    app_.savingInto = [this](const std::filesystem::path& folder) {
      store_.NoteSaveFolder(folder);
    };
  }

  // After every event: a changed character is copied a moment later, when nothing else runs;
  // an unchanged one (saved, loaded, undone back to the saved point) has its copy removed.
  void Watch();
  // Start: tells, once, when no copy can be kept.
  void CheckFolderAtStart();
  // Start: offers the copies left behind, newest first, in one question. True when one was
  // restored.
  bool OfferAtStart();
  // Close, with or without saving: the copy goes.
  void Close();

  // Waits for copies being written (for tests).
  void Flush() { store_.Flush(); }

 private:
  void WriteCopy();
  void Restore(const TRecoveryCopy& copy);

  TAppContext& app_;
  TRecoveryStore store_;
  std::optional<TDocumentMark> copied_;  // the state the copy holds, or is scheduled to
};

}  // namespace ostrogar
