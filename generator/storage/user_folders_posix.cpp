/*
 * Gives the user folders from the freedesktop config and state homes; POSIX has no former settings
 * folder.
 */
#include "generator/storage/freedesktop_folders.h"
#include "generator/storage/user_folders.h"

namespace ostrogar {

std::filesystem::path SettingsFolder() {
  return ConfigHome();
}

std::filesystem::path FormerSettingsFolder() {
  return {};
}

std::filesystem::path RecoveryFolder() {
  const std::filesystem::path state = StateHome();
  // An empty state home stays empty rather than turning into a relative "ostrogar" path.
  return state.empty() ? state : state / "ostrogar";
}

}  // namespace ostrogar
