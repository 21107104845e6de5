#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "generator/platform/settings_store.h"

namespace ostrogar {

// The keys of the program's settings and the value each reads as while the file lacks it.
enum class TSettingKey : std::uint8_t {
  zap,        // remember the program's state: window place, dialog folders, print layout
  pok,        // offer the race dialog at start
  akt,        // the automatic update check
  x,          // left edge of the main window; "-1" keeps the default place
  y,          // top edge of the main window
  zapotv,     // folder of the character save dialog
  zaptxt,     // folder of the text export dialog
  zaprtf,     // folder of the rich-text export dialog
  wczyotv,    // folder of the character open dialog
  karta,      // "1": the print page shows the character card, else the description
  dzien,      // day of the year of the last automatic update check
  w,          // width of the main window's inner area; "-1" keeps the design size
  h,          // height of the main window's inner area
  graficzna,  // "1": the print page shows the designed sheet, whatever `karta` says
  zappdf,     // folder of the PDF export dialog
  ostatni1,   // the files loaded or saved last, newest first; empty: none
  ostatni2,
  ostatni3,
  ostatni4,
  ostatni5,
  ostatni6,
  ostatni7,
  ostatni8,
};

struct TSettingKeyInfo {
  TSettingKey key;
  std::string_view name;
  std::string_view defaultValue;
  bool dialogFolder = false;  // the folder a file dialog opens in
};

inline constexpr std::array kSettingKeys = {
    TSettingKeyInfo{TSettingKey::zap, "zap", "1"},
    TSettingKeyInfo{TSettingKey::pok, "pok", "1"},
    TSettingKeyInfo{TSettingKey::akt, "akt", "1"},
    TSettingKeyInfo{TSettingKey::x, "x", "-1"},
    TSettingKeyInfo{TSettingKey::y, "y", "-1"},
    TSettingKeyInfo{TSettingKey::zapotv, "zapotv", "", true},
    TSettingKeyInfo{TSettingKey::zaptxt, "zaptxt", "", true},
    TSettingKeyInfo{TSettingKey::zaprtf, "zaprtf", "", true},
    TSettingKeyInfo{TSettingKey::wczyotv, "wczyotv", "", true},
    TSettingKeyInfo{TSettingKey::karta, "karta", "0"},
    TSettingKeyInfo{TSettingKey::dzien, "dzien", "0"},
    TSettingKeyInfo{TSettingKey::w, "w", "-1"},
    TSettingKeyInfo{TSettingKey::h, "h", "-1"},
    TSettingKeyInfo{TSettingKey::graficzna, "graficzna", "0"},
    TSettingKeyInfo{TSettingKey::zappdf, "zappdf", "", true},
    TSettingKeyInfo{TSettingKey::ostatni1, "ostatni1", ""},
    TSettingKeyInfo{TSettingKey::ostatni2, "ostatni2", ""},
    TSettingKeyInfo{TSettingKey::ostatni3, "ostatni3", ""},
    TSettingKeyInfo{TSettingKey::ostatni4, "ostatni4", ""},
    TSettingKeyInfo{TSettingKey::ostatni5, "ostatni5", ""},
    TSettingKeyInfo{TSettingKey::ostatni6, "ostatni6", ""},
    TSettingKeyInfo{TSettingKey::ostatni7, "ostatni7", ""},
    TSettingKeyInfo{TSettingKey::ostatni8, "ostatni8", ""},
};

// The keys of the recent files, newest first.
inline constexpr std::array kRecentFileKeys = {
    TSettingKey::ostatni1, TSettingKey::ostatni2, TSettingKey::ostatni3, TSettingKey::ostatni4,
    TSettingKey::ostatni5, TSettingKey::ostatni6, TSettingKey::ostatni7, TSettingKey::ostatni8};

namespace setting_keys_detail {

consteval bool EveryKeyOnceInItsPlace() {
  for (std::size_t i = 0; i < kSettingKeys.size(); ++i) {
    if (static_cast<std::size_t>(kSettingKeys[i].key) != i) return false;
    if (kSettingKeys[i].name.empty()) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (kSettingKeys[j].name == kSettingKeys[i].name) return false;
    }
  }
  return static_cast<std::size_t>(TSettingKey::ostatni8) + 1 == kSettingKeys.size();
}
static_assert(EveryKeyOnceInItsPlace(), "each setting key has one row, in the enum's order");

}  // namespace setting_keys_detail

constexpr const TSettingKeyInfo& SettingKeyInfo(TSettingKey key) {
  return kSettingKeys[static_cast<std::size_t>(key)];
}

// The key's value, or its default while the settings lack it.
inline std::string ReadSetting(ISettingsStore& settings, TSettingKey key) {
  const TSettingKeyInfo& info = SettingKeyInfo(key);
  return settings.Read(std::string(info.name), std::string(info.defaultValue));
}

inline void WriteSetting(ISettingsStore& settings, TSettingKey key, std::string_view value) {
  settings.Write(std::string(SettingKeyInfo(key).name), std::string(value));
}

// The options count as ticked only for exactly "1"; "01" or "true" leave them unticked.
inline bool ReadOption(ISettingsStore& settings, TSettingKey key) {
  return ReadSetting(settings, key) == "1";
}

inline std::string_view OptionText(bool ticked) {
  return ticked ? "1" : "0";
}

}  // namespace ostrogar
