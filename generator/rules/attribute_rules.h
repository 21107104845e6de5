#pragma once

#include <cstdint>

#include "generator/model/character_sheet.h"

// Buying the nine attributes with the attribute point budget. Raising an attribute from level
// n - 1 to n costs n points and lowering it gives n back. The rules run before the new value is
// stored and never refuse a change: an overspent count turns red.
namespace ostrogar {

// Price of raising an attribute from level 1 to level n: 2 + 3 + ... + n, and 0 below level 2.
std::int32_t CostFromLevelOne(int level);

void SPunktyChangingEx(TCharacterSheet& sheet, TTraitId id, int target, TStepDirection d);

// The common rule of Kondycja, Poruszanie, Sila, Zmysly, Zrecznosc and Oglada.
void SKondycjaChangingEx(TCharacterSheet& sheet, TTraitId id, int target, TStepDirection d);
inline constexpr TChangeRule SPoruszanieChangingEx = SKondycjaChangingEx;
inline constexpr TChangeRule SSilaChangingEx = SKondycjaChangingEx;
inline constexpr TChangeRule SZmyslyChangingEx = SKondycjaChangingEx;
inline constexpr TChangeRule SZrecznoscChangingEx = SKondycjaChangingEx;
inline constexpr TChangeRule SOgladaChangingEx = SKondycjaChangingEx;

// Zwinnosc also moves the physical defences, Wola the magical ones and the skill points,
// Intelekt the skill points and the number of skills still to learn.
void SZwinnoscChangingEx(TCharacterSheet& sheet, TTraitId id, int target, TStepDirection d);
void SIntelektChangingEx(TCharacterSheet& sheet, TTraitId id, int target, TStepDirection d);
void SWolaChangingEx(TCharacterSheet& sheet, TTraitId id, int target, TStepDirection d);

// Change events of the counter fields: they colour a negative count red.
void EPozostaloChange(TCharacterSheet& sheet);
void EUmiejetnosciChange(TCharacterSheet& sheet);

}  // namespace ostrogar
