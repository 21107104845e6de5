#pragma once

#include <array>
#include <string>
#include <utility>

#include "generator/app/app_context.h"
#include "generator/app/recent_files.h"
#include "generator/storage/setting_keys.h"

namespace ostrogar {

// "Nie można zapisać ustawień w pliku „…”: <why>."
std::string SettingsFailure(const ISettingsStore& settings);

// The folders the file dialogs open in, each under the setting that remembers it.
class TDialogFolders {
 public:
  const std::string& Of(TSettingKey key) const { return folders_[IndexOf(key)]; }
  void Set(TSettingKey key, std::string folder) { folders_[IndexOf(key)] = std::move(folder); }

 private:
  std::array<std::string, kSettingKeys.size()> folders_;
};

// The program's settings between runs: the three options of the settings dialog, the folders
// of the file dialogs and the print layout. The options take effect at the next start.
class TProgramSettings {
 public:
  explicit TProgramSettings(TAppContext& app) : app_(app) {}

  const TSettingsDialogState& DialogState() const { return dialog_; }
  const TDialogFolders& Folders() const { return folders_; }
  TDialogFolders& Folders() { return folders_; }

  // Start: the options, then (when `zap` is on) the folders and the print layout. What a save
  // or an append killed in one of the folders left there is cleared as they are restored.
  // Without an updater the automatic update is off, whatever the file says.
  void ReadOptions(bool updaterPresent);
  void RestoreFoldersAndLayout();
  // Close: the window's place and size, the folders, the update day and the print layout. (The
  // recent files are written as they change.)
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
