/*
 * Finds the user folders through the shell's known-folder lookup, and the former settings folder
 * through the Windows directory.
 */
#include "common/windows_api.h"
// After windows.h, which it needs.
#include <knownfolders.h>
#include <shlobj.h>

#include <string>

#include "generator/storage/user_folders.h"

namespace ostrogar {
namespace {

std::filesystem::path KnownFolder(REFKNOWNFOLDERID which) {
  PWSTR path = nullptr;
  std::filesystem::path folder;
  // The string is freed whether or not the lookup succeeded; a failed lookup leaves `folder`
  // empty, and freeing null does nothing.
  if (SUCCEEDED(::SHGetKnownFolderPath(which, KF_FLAG_DEFAULT, nullptr, &path)))
    folder = std::filesystem::path(path);
  ::CoTaskMemFree(path);
  return folder;
}

}  // namespace

std::filesystem::path SettingsFolder() {
  return KnownFolder(FOLDERID_RoamingAppData);
}

std::filesystem::path FormerSettingsFolder() {
  std::wstring folder(MAX_PATH, L'\0');
  const UINT length = ::GetWindowsDirectoryW(folder.data(), static_cast<UINT>(folder.size()));
  // Zero means the call failed, and a length of MAX_PATH or more means the buffer was too small;
  // both give no folder.
  if (length == 0 || length >= folder.size()) return {};
  folder.resize(length);
  return std::filesystem::path(folder);
}

std::filesystem::path RecoveryFolder() {
  const std::filesystem::path local = KnownFolder(FOLDERID_LocalAppData);
  return local.empty() ? local : local / L"ostrogar";
}

}  // namespace ostrogar
