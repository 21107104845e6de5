#pragma once

#include <filesystem>

#include "generator/app/app_context.h"
#include "generator/app/exports.h"
#include "generator/app/program_settings.h"

namespace ostrogar {

// Saving and loading the character: "Zapisz" and "Wczytaj" with their menu items, the load of
// the file named on the command line at start, and a file dropped on the window. A load reads
// and checks the whole file before it changes anything: a file that cannot be read or is
// broken leaves the character as it was and says why.
class TCharacterFiles {
 public:
  TCharacterFiles(TAppContext& app, TDialogFolders& folders, TExports& exports)
      : app_(app), folders_(folders), exports_(exports) {}

  void BSaveClick();
  void BLoadClick();
  void LoadAtStartup(const std::filesystem::path& path);
  void LoadDropped(const std::filesystem::path& path);

 private:
  void LoadFile(const std::filesystem::path& path);

  TAppContext& app_;
  TDialogFolders& folders_;
  TExports& exports_;
  std::filesystem::path loadName_ = "postacie.otv";  // what the open dialog proposes
};

}  // namespace ostrogar
