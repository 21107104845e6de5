#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "generator/model/character_sheet.h"

// The magic tab: known spells, prayers and signs, picked from fixed catalogues. An entry shows
// the power's name and three game numbers in brackets; the known lists hold names only.
namespace ostrogar {

enum class TPowerKind { Spells, Prayers, Signs };

struct TPowerList {
  std::span<const std::string_view> catalogue;  // the entries of the picker, headers included
  std::string_view placeholder;                 // what the picker shows when nothing is picked
  TTextField picker;
  TLinesField known;
};

const TPowerList& PowerList(TPowerKind kind);

// Everything before the blank in front of the first "[" ("Knebel [30/5/0]" gives "Knebel");
// the text itself when it holds no "[", a single blank when the "[" is its first or second
// character.
std::string NamePart(std::string_view entry);

// The add action of the "+" button and of Enter in the picker.
void AddPower(TCharacterSheet& sheet, TPowerKind kind);

// Removes the selected entry of a known list; nothing happens without a selection.
void RemovePower(TCharacterSheet& sheet, TPowerKind kind, std::size_t index);

// Red while "Zliczaj czary" is on and more spells are known than the level of Magia.
void RecolourSpells(TCharacterSheet& sheet);

}  // namespace ostrogar
