#pragma once

#include <cstdint>

#include "generator/model/character_sheet.h"
#include "generator/platform/random_source.h"

namespace ostrogar {

// The 32-bit linear congruential generator of the roll: seed := seed x 134775813 + 1, and a
// draw from 0 to 5 is the high half of seed x 6. The program seeds it once at start.
class TLinearCongruentialRandom : public IRandomSource {
 public:
  explicit TLinearCongruentialRandom(std::uint32_t seed) : seed_(seed) {}
  int NextFrom0To5() override;

 private:
  std::uint32_t seed_;
};

// Rolls the nine attributes within the limits the race left on them (never above 5), sets the
// budget to exactly what the rolled levels cost from level 1 and leaves no attribute points.
// The skill points and the skills still to learn follow the new Intelekt and Wola but keep what
// was already spent. An attribute whose limits leave no level from 0 to 5 (a hand-edited file
// can hold such limits), or for which the random source gives no level within its limits in a
// thousand draws, keeps its value.
void BLosujCechyClick(TCharacterSheet& sheet, IRandomSource& random);

}  // namespace ostrogar
