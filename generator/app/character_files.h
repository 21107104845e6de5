#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

#include "common/file_stamp.h"
#include "generator/app/app_context.h"
#include "generator/app/exports.h"
#include "generator/app/program_settings.h"
#include "generator/app/recent_files.h"

namespace ostrogar {

// What the character would give way to, as the question before unsaved changes are lost names
// it.
enum class TDiscardReason { Close, NewCharacter, Load };

// Saving and loading the character: "Zapisz" and "Zapisz jako", "Wczytaj" with its recent
// files, the load of the file named on the command line at start, and a file dropped on the
// window. A load reads and checks the whole file before it changes anything: a file that cannot
// be read or is broken leaves the character as it was and says why. Nothing that would replace
// a character with unsaved changes goes on before the player has had the chance to save them.
class TCharacterFiles {
 public:
  TCharacterFiles(TAppContext& app, TDialogFolders& folders, TExports& exports)
      : app_(app), folders_(folders), exports_(exports) {}

  TRecentFiles& Recent() { return recent_; }

  // Writes the character to its file, or asks for one when it has none.
  void BSaveClick();
  // Always asks for the file.
  void ZapiszJakoClick();
  void BLoadClick();
  void LoadAtStartup(const std::filesystem::path& path);
  void LoadDropped(const std::filesystem::path& path);
  void LoadRecent(std::size_t index);

  // True when the character may go: nothing unsaved, or the player saved it or let it go.
  bool MayDiscard(TDiscardReason reason);

  // The window became active again: when its file was changed by another program meanwhile and
  // the character holds no unsaved changes, offers to load the file again (never silently).
  // Each change of the file is offered once.
  void WindowActivated();

 private:
  bool Save();
  bool SaveAs();
  otv::TSaveQuestions Questions();
  void Saved(const std::filesystem::path& file);
  void LoadFile(const std::filesystem::path& path);

  TAppContext& app_;
  TDialogFolders& folders_;
  TExports& exports_;
  TRecentFiles recent_;
  std::filesystem::path loadName_ = "postacie.otv";  // what the open dialog proposes
  std::optional<otv::TFileStamp> offeredReload_;     // the change last offered to load again
  bool offeringReload_ = false;
};

}  // namespace ostrogar
