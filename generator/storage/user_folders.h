#pragma once

#include <filesystem>

// Where the generator keeps what is the user's. Each is empty when the system does not say.
namespace ostrogar {

// The folder of the settings file: $XDG_CONFIG_HOME (by default ~/.config); on Windows the
// user's application-data folder (%APPDATA%), as the Windows folder is not the user's to write.
std::filesystem::path SettingsFolder();

// Where a settings file of an older copy of the program may lie, to be read once as the
// starting values: the Windows folder; none elsewhere.
std::filesystem::path FormerSettingsFolder();

// The folder of the copies of characters with unsaved changes: $XDG_STATE_HOME/ostrogar (by
// default ~/.local/state/ostrogar); on Windows %LOCALAPPDATA%\ostrogar.
std::filesystem::path RecoveryFolder();

}  // namespace ostrogar
