/*
 * Finds the user's home and XDG base folders, taking each variable only when it holds an absolute
 * path and otherwise the default under HomeFolder; an empty result means the folder is unknown.
 */
#include "generator/storage/freedesktop_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace ostrogar {
namespace {

std::filesystem::path AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return {};
  std::filesystem::path path(value);
  // An empty value is not absolute either, so unset, empty and relative values all come out empty.
  return path.is_absolute() ? path : std::filesystem::path();
}

std::filesystem::path UnderHome(const std::filesystem::path& fromEnvironment,
                                const std::filesystem::path& defaultUnderHome) {
  if (!fromEnvironment.empty()) return fromEnvironment;
  const std::filesystem::path home = HomeFolder();
  // With no home the result stays empty rather than a relative ".config", which would depend on
  // the current folder.
  return home.empty() ? home : home / defaultUnderHome;
}

}  // namespace

std::filesystem::path HomeFolder() {
  std::filesystem::path home = AbsoluteFromEnvironment("HOME");
  if (!home.empty()) return home;
  // Falls back to the password entry of the real user id.
  const passwd* user = getpwuid(getuid());
  if (user == nullptr || user->pw_dir == nullptr) return {};
  home = user->pw_dir;
  return home.is_absolute() ? home : std::filesystem::path();
}

std::filesystem::path ConfigHome() {
  return UnderHome(AbsoluteFromEnvironment("XDG_CONFIG_HOME"), ".config");
}

std::filesystem::path DataHome() {
  return UnderHome(AbsoluteFromEnvironment("XDG_DATA_HOME"), ".local/share");
}

std::filesystem::path StateHome() {
  return UnderHome(AbsoluteFromEnvironment("XDG_STATE_HOME"), ".local/state");
}

}  // namespace ostrogar
