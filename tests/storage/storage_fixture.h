#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tests/support/ruled_sheet.h"

namespace ostrogar::testing {

std::filesystem::path CharacterFixture(std::string_view name);
std::string FixtureBytes(std::string_view name);

// The bytes of a file with line `number` (from 1) replaced by `text`.
std::string WithLine(std::string_view bytes, int number, std::string_view text);

// A ruled sheet with four small maneuver lists: LMan_ww costs 3, 1, 2; LMan_wb 2, 4; LMan_ws
// none; LMan_wr 1. The rich fixtures tick maneuvers of these lists.
class TStorageSheet : public TRuledSheet {
 public:
  TStorageSheet();
};

// Reads and applies a file held in memory.
bool LoadBytes(TCharacterSheet& sheet, const std::string& bytes);
std::string SavedBytes(const TCharacterSheet& sheet);

}  // namespace ostrogar::testing
