#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "generator/model/trait_id.h"

// The 83 skills in the order the sheet lists them, with their printed labels and the groups of
// the card layout they stand in.
namespace ostrogar {

// The groups of the card: the eight attributes that govern skills, then the four blocks of
// named slots at the end. A skill may stand in two groups.
enum TCardGroup : std::uint16_t {
  kKondycjaGroup = 1 << 0,
  kSilaGroup = 1 << 1,
  kZmyslyGroup = 1 << 2,
  kZrecznoscGroup = 1 << 3,
  kZwinnoscGroup = 1 << 4,
  kIntelektGroup = 1 << 5,
  kOgladaGroup = 1 << 6,
  kWolaGroup = 1 << 7,
  kRzemiosloBlock = 1 << 8,
  kSztukaBlock = 1 << 9,
  kWystepyBlock = 1 << 10,
  kWlasnaBlock = 1 << 11,
};

struct TSkillLine {
  TTraitId skill;
  // A fixed skill: the whole label, ending in a space. A named slot: the text before its name.
  std::string_view label;
  std::uint16_t groups;
  // A named slot: what stands between its name and its value.
  std::string_view beforeValue = {};
};

std::span<const TSkillLine> SkillLines();

}  // namespace ostrogar
