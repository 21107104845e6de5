#pragma once

#include <string>

#include "generator/app/app_context.h"

namespace ostrogar {

// Folders the four file dialogs open in, as the settings remember them.
struct TDialogFolders {
  std::string zapotv;
  std::string zaptxt;
  std::string zaprtf;
  std::string wczyotv;
};

// The program's settings between runs: the three options of the settings dialog, the folders
// of the file dialogs and the print layout. The options take effect at the next start.
class TProgramSettings {
 public:
  explicit TProgramSettings(TAppContext& app) : app_(app) {}

  const TSettingsDialogState& DialogState() const { return dialog_; }
  const TDialogFolders& Folders() const { return folders_; }
  TDialogFolders& Folders() { return folders_; }

  // Start: the options, then (when `zap` is on) the folders and the print layout.
  void ReadOptions();
  void RestoreFoldersAndLayout();
  // Close: the window's place, the folders, the update day and the print layout.
  void Store(int updateDay);

  // "Ustawienia...": the dialog's "Zapisz" writes the three options at once.
  void Ustawienia1Click();

 private:
  void Flush();

  TAppContext& app_;
  TSettingsDialogState dialog_;
  TDialogFolders folders_;
};

}  // namespace ostrogar
