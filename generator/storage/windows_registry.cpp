// The Win32 form of the registry the file-type registration writes.
#include "common/windows_api.h"
// After windows.h, which it needs.
#include <shlobj.h>

#include "common/path_text.h"
#include "generator/storage/windows_file_types.h"

namespace ostrogar {
namespace {

// UTF-8 as the registry's UTF-16, through the one conversion of text into system names.
std::wstring Wide(const std::string& text) {
  return otv::PathFromUtf8(text).native();
}

std::string Narrow(const std::wstring& text) {
  return otv::Utf8FromPath(std::filesystem::path(text));
}

// Gives the path relative to HKEY_CURRENT_USER: root Software\Classes and key K give
// Software\Classes\K.
std::wstring Below(const std::string& root, const std::string& key) {
  return Wide(root + "\\" + key);
}

}  // namespace

bool TUserClassesRegistry::SetDefaultValue(const std::string& key, const std::string& value,
                                           bool& changed) {
  // Reading first skips a value that already matches and leaves `changed` alone; a missing key
  // reads as empty, so an empty value for a missing key counts as set.
  if (DefaultValue(key) == value) return true;
  HKEY opened = nullptr;
  if (::RegCreateKeyExW(HKEY_CURRENT_USER, Below(root_, key).c_str(), 0, nullptr, 0,
                        KEY_SET_VALUE, nullptr, &opened, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const std::wstring text = Wide(value);
  // REG_SZ takes its size in bytes, closing null included: a five-character value takes (5 + 1) *
  // 2 = 12 bytes.
  const auto bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
  const bool set = ::RegSetValueExW(opened, nullptr, 0, REG_SZ,
                                    reinterpret_cast<const BYTE*>(text.c_str()), bytes) ==
                   ERROR_SUCCESS;
  ::RegCloseKey(opened);
  // Only a successful write raises the flag; nothing here lowers it, so it stays true across later
  // calls.
  changed = changed || set;
  return set;
}

std::string TUserClassesRegistry::DefaultValue(const std::string& key) const {
  DWORD bytes = 0;
  const std::wstring path = Below(root_, key);
  if (::RegGetValueW(HKEY_CURRENT_USER, path.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, nullptr,
                     &bytes) != ERROR_SUCCESS) {
    return {};
  }
  // The first call only asks for the size in bytes; the second reads into a buffer of that many
  // wide characters.
  std::wstring text(bytes / sizeof(wchar_t), L'\0');
  if (::RegGetValueW(HKEY_CURRENT_USER, path.c_str(), nullptr, RRF_RT_REG_SZ, nullptr,
                     text.data(), &bytes) != ERROR_SUCCESS) {
    return {};
  }
  text.resize(bytes / sizeof(wchar_t));
  // The size returned counts the closing null, so trailing nulls are trimmed before the text is
  // converted.
  while (!text.empty() && text.back() == L'\0')
    text.pop_back();
  return Narrow(text);
}

// SHCNE_ASSOCCHANGED makes the shell reload file associations, so the new icon and open command
// show.
void TUserClassesRegistry::AnnounceChange() {
  ::SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
}

}  // namespace ostrogar
