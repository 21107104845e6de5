#pragma once

#include "generator/model/character_sheet.h"
#include "generator/rules/derived_values.h"

// When the derived statistics of the summary page are computed. They live only as decimal text
// in their fields; each recomputation below runs the rows of the table of derived values that
// it concerns, in the table's order.
namespace ostrogar {

// Everything at once.
void RecomputeDerived(TCharacterSheet& sheet);

// The values a step of `trait` shows at once, computed from the level being reached (the
// defence modifier of Zwinnosc or Wola). The change rules call it before the level is stored.
void ShowStepValues(TCharacterSheet& sheet, TTraitId trait, int level);

// The three defences of a block from the modifier shown in FMod or MMod.
void WritePhysicalDefences(TCharacterSheet& sheet);
void WriteMagicalDefences(TCharacterSheet& sheet);

// Change events of FMod and MMod: the six defences follow their modifier.
void FModChange(TCharacterSheet& sheet);
void MModChange(TCharacterSheet& sheet);

// Release rules of the attribute spinners and of the skill spinners: every value that reads a
// trait of the kind is computed again, whichever spinner of the kind was released (a step made
// with the keyboard is brought up to date by the next release). A release on the spinner of a
// skill that governs a maneuver list also refreshes the maneuver lists.
void SKondycjaMouseUp(TCharacterSheet& sheet, TTraitId spinner);
void SWalkabroniaMouseUp(TCharacterSheet& sheet, TTraitId spinner);

// The release rule of a trait's spinner: that of its kind when a derived value reads the trait
// or the trait governs a maneuver list, none otherwise.
TReleaseRule ReleaseRuleOf(TTraitId trait);

}  // namespace ostrogar
