#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "generator/model/trait_id.h"

// The races of the game: nothing but the starting limits a race stamps onto a blank sheet.
namespace ostrogar {

constexpr int kRaceEntryCount = 16;
constexpr int kBlankRaceIndex = 15;  // "Czysta postać": no template

// The text of entry 0 to 15 of the race box.
std::string_view RaceEntry(int index);

struct TTraitLevel {
  TTraitId trait;
  int level;
};

struct TSlotText {
  TTraitId slot;
  std::string_view text;
};

struct TRaceTemplate {
  std::vector<TTraitLevel> attributeFloors;  // both the new minimum and the new value
  std::vector<TTraitLevel> attributeCaps;    // new maxima
  std::vector<TTraitLevel> skillFloors;      // innate skills: both minimum and value
  std::vector<TSlotText> slotTexts;
  std::int32_t PozostalePunkty = 26;
  bool czlowiek = false;
  std::int32_t punc_poz = 0;
  std::int32_t driada_dod_punkty = 0;
};

// The template of race 0 to 14; empty for the blank entry and any other index.
std::optional<TRaceTemplate> RaceTemplate(int index);

}  // namespace ostrogar
