#pragma once

#include <array>
#include <cstdint>

#include "generator/model/character_sheet.h"

// The derived statistics of the summary page: defences, action pools, vitality and its health
// stages, carrying loads and speeds. They live only as decimal text in their fields; the
// defences and the health stages read the modifier and the vitality back from those fields.
namespace ostrogar {

std::int32_t MaxOf4(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);

// The four health stage thresholds (healthy, bruised, wounded, dying) for a vitality z: z cut
// into four nearly equal parts, the larger parts first, summed up.
std::array<std::int32_t, 4> SplitVitality(std::int32_t z);

// The modifier of a defence block for the level of Zwinnosc or Wola: 1, 1, 2, 2, 3, ...
std::int32_t DefenceModifier(int level);

// The three defences of a block from the modifier shown in FMod or MMod.
void WritePhysicalDefences(TCharacterSheet& sheet);
void WriteMagicalDefences(TCharacterSheet& sheet);

// Everything at once, in the order the formulas build on each other.
void RecomputeDerived(TCharacterSheet& sheet);

// Change events of FMod and MMod: the six defences follow their modifier.
void FModChange(TCharacterSheet& sheet);
void MModChange(TCharacterSheet& sheet);

// Release rules of the attribute spinners and of the spinners of the fighting and power skills.
// The attribute release computes the carrying load as 15 x Sila, unlike the full recomputation:
// the two agree at Sila 1 only, and players know the values both ways.
void SKondycjaMouseUp(TCharacterSheet& sheet, TTraitId spinner);
void SWalkabroniaMouseUp(TCharacterSheet& sheet, TTraitId spinner);

}  // namespace ostrogar
