#pragma once

#include <array>
#include <string_view>

// The 92 rated traits of a character in the order of the character file: 9 attributes, 63 fixed
// skills, 20 named-slot skills. Position p (1 to 92) is the trait's place in each of the file's
// blocks of minima, maxima and values. Both programs name the traits by these keys.
namespace otv {

constexpr int kTraitCount = 92;
constexpr int kAttributeCount = 9;
constexpr int kFirstSkillPosition = 10;
constexpr int kFirstSlotSkillPosition = 73;
constexpr int kSkillCount = kTraitCount - kAttributeCount;

// Key of the trait at position 1 to 92.
std::string_view TraitKey(int position);

}  // namespace otv
