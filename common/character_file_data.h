#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/packed_lines.h"
#include "common/trait_keys.h"

// A character file as plain values: what the reader made of a file before any of it reaches the
// sheet, and what the writer writes. Each member is named after the value of the sheet it
// carries. Texts are UTF-8.
namespace otv {

constexpr int kSlotSkillCount = kTraitCount - kFirstSlotSkillPosition + 1;

// Each version of the file holds the lines of the older ones and a part of its own behind them.
enum class TFileVersion { V1_3, V1_4, V1_43, V2_0 };

struct TCharacterFileData {
  TFileVersion version = TFileVersion::V2_0;  // the newest part the file holds

  // Since 1.3. The blocks are in trait order, the slot names too (Wiedza1 first).
  std::array<std::int16_t, kTraitCount> minima{};
  std::array<std::int16_t, kTraitCount> maxima{};
  std::array<std::int16_t, kTraitCount> values{};
  std::array<std::string, kSlotSkillCount> slotNames;
  std::int32_t driada_dod_punkty = 0;
  std::int16_t SPunkty = 0;  // the attribute point budget
  std::int32_t PunktyWatrosc2 = 0;
  std::int32_t PozostalePunkty = 0;
  bool czlowiek = false;
  std::int32_t punc_poz = 0;
  bool LPuncShown = false;
  bool LplusShown = false;
  std::string ERasa;
  std::int32_t ilosc_umiejetnossci = 0;
  std::string EProfesja;
  std::string Eimie;
  std::string EUmiejetnosci;  // as shown: the skill points left, a number
  std::string EIloscU;        // as shown: the skills still to learn, a number

  // Since 1.4: the not-innate flag of each skill, in trait order.
  std::array<std::int32_t, kSkillCount> nie_wrodzona{};

  // Since 1.43.
  std::int16_t SManewry = 0;
  TPackedLines MInfo;
  bool CDolacz = false;

  // Since 2.0. A check string holds "1" for each ticked maneuver of its list, else "0".
  std::string LMan_ww;
  std::string LMan_wb;
  std::string LMan_ws;
  std::string LMan_wr;
  std::string EMan1;  // as shown: the points spent on maneuvers, a number
  std::string EPrzeznaczenie;
  std::int32_t SOS1 = 0;
  std::int32_t SOS2 = 0;
  TPackedLines MinfoP;
  TPackedLines MWypos;
  TPackedLines MBron;
  TPackedLines MZbroja;
  TPackedLines Mczary;
  TPackedLines MModlitwy;
  TPackedLines Mznaki;

  bool operator==(const TCharacterFileData&) const = default;
};

}  // namespace otv
