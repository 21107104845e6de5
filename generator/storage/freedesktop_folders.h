#pragma once

#include <filesystem>

// The per-user folders of the freedesktop base directory rules (POSIX systems only). A relative or empty
// $XDG_CONFIG_HOME, $XDG_DATA_HOME or $XDG_STATE_HOME is ignored, as the rules ask. Empty when not even the
// home folder is known.
namespace ostrogar {

std::filesystem::path HomeFolder();
// $XDG_CONFIG_HOME, by default ~/.config.
std::filesystem::path ConfigHome();
// $XDG_DATA_HOME, by default ~/.local/share.
std::filesystem::path DataHome();
// $XDG_STATE_HOME, by default ~/.local/state.
std::filesystem::path StateHome();

}  // namespace ostrogar
