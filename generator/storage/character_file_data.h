#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/trait_keys.h"

// A character file as read and checked, before any of it reaches the sheet. Texts are UTF-8.
namespace ostrogar {

constexpr int kSlotSkillCount = otv::kTraitCount - otv::kFirstSlotSkillPosition + 1;

// The part every file holds (lines 1 to 310).
struct TFileSheetPart {
  std::array<std::int16_t, otv::kTraitCount> minima{};
  std::array<std::int16_t, otv::kTraitCount> maxima{};
  std::array<std::int16_t, otv::kTraitCount> values{};
  std::array<std::string, kSlotSkillCount> slotNames;  // by trait: Wiedza1 first, Wlasna4 last
  std::int32_t driada_dod_punkty = 0;
  std::int16_t budget = 0;  // the value of SPunkty
  std::int32_t PunktyWatrosc2 = 0;
  std::int32_t PozostalePunkty = 0;
  bool czlowiek = false;
  std::int32_t punc_poz = 0;
  bool lPuncShown = false;
  bool lPlusShown = false;
  std::string rasa;
  std::int32_t ilosc_umiejetnossci = 0;
  std::string profesja;
  std::string imie;
  std::int32_t umiejetnosci_punkty = 0;  // the number line 309 shows
  std::int32_t iloscUShown = 0;          // the number line 310 shows
};

// Added by version 1.43 (behind the not-innate flags of 1.4).
struct TFileNotesPart {
  std::int16_t sManewry = 0;
  std::vector<std::string> mInfo;
  bool cDolacz = false;
};

// Added by version 2.0.
struct TFileVersion2Part {
  std::array<std::string, 4> checkStrings;  // LMan_ww, LMan_wb, LMan_ws, LMan_wr
  std::int32_t maneuverPointsSaved = 0;     // what EMan1 held at the save
  std::string przeznaczenie;
  std::int32_t sos1 = 0;
  std::int32_t sos2 = 0;
  // MinfoP, MWypos, MBron, MZbroja, Mczary, MModlitwy, Mznaki, in the order of the file.
  std::array<std::vector<std::string>, 7> memos;
};

struct TCharacterFileData {
  TFileSheetPart sheet;
  std::optional<std::array<std::int32_t, otv::kSkillCount>> nieWrodzona;  // version 1.4 and later
  std::optional<TFileNotesPart> notes;                                    // 1.43 and later
  std::optional<TFileVersion2Part> version2;                              // 2.0
};

}  // namespace ostrogar
