#pragma once

#include "generator/model/counter.h"

namespace ostrogar {

// The counters of the point-buy rules. They are not derived from the traits: the creation step,
// the reset, the random roll and a load set them, and the change rules move them step by step.
struct TPointPools {
  TCounter PunktyWatrosc2 = 35;       // copy of the attribute point budget
  TCounter PozostalePunkty = 26;      // attribute points left to spend
  TCounter umiejetnosci_punkty = 21;  // skill points left to spend
  TCounter ilosc_umiejetnossci = 3;   // skills the character may still learn
  bool czlowiek = false;              // a human entitled to the innate bonus
  TCounter punc_poz = 0;              // human innate bonus points left
  TCounter driada_dod_punkty = 0;     // bonus added to both action pools
  bool operator==(const TPointPools&) const = default;
};

}  // namespace ostrogar
