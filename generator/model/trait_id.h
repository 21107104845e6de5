#pragma once

#include <cstdint>

#include "common/trait_keys.h"

namespace ostrogar {

// The rated values of the sheet. 1 to 92 are the traits in character-file order (9 attributes,
// 63 fixed skills, 20 named-slot skills), named by their keys in common/trait_keys.h; the
// attribute point budget and the hidden maneuver value follow them because they change through
// the same notification.
#define OSTROGAR_FIRST_TRAIT(key) key = 1,
#define OSTROGAR_NEXT_TRAIT(key) key,
enum class TTraitId : std::uint8_t {
  OTV_TRAIT_KEYS(OSTROGAR_FIRST_TRAIT, OSTROGAR_NEXT_TRAIT)
      SPunkty,  // the attribute point budget, shown in EPunkty
  SManewry,     // the hidden maneuver value, never shown
};
#undef OSTROGAR_FIRST_TRAIT
#undef OSTROGAR_NEXT_TRAIT

constexpr int kTraitCount = otv::kTraitCount;
constexpr int kRatedValueCount = kTraitCount + 2;
static_assert(static_cast<int>(TTraitId::SManewry) == kRatedValueCount);

constexpr int Position(TTraitId id) {
  return static_cast<int>(id);
}
constexpr TTraitId TraitAt(int position) {
  return static_cast<TTraitId>(position);
}

constexpr bool IsAttribute(TTraitId id) {
  return Position(id) >= 1 && Position(id) <= otv::kAttributeCount;
}
constexpr bool IsSkill(TTraitId id) {
  return Position(id) >= otv::kFirstSkillPosition && Position(id) <= kTraitCount;
}
constexpr bool IsSlotSkill(TTraitId id) {
  return Position(id) >= otv::kFirstSlotSkillPosition && Position(id) <= kTraitCount;
}

// Ranges for range-for loops: `for (TTraitId id : Attributes())`.
class TTraitRange {
 public:
  class iterator {
   public:
    explicit constexpr iterator(int position) : position_(position) {}
    constexpr TTraitId operator*() const { return TraitAt(position_); }
    constexpr iterator& operator++() {
      ++position_;
      return *this;
    }
    constexpr bool operator!=(const iterator& other) const { return position_ != other.position_; }

   private:
    int position_;
  };
  constexpr TTraitRange(int first, int last) : first_(first), last_(last) {}
  constexpr iterator begin() const { return iterator(first_); }
  constexpr iterator end() const { return iterator(last_ + 1); }

 private:
  int first_;
  int last_;
};

constexpr TTraitRange Attributes() {
  return {1, otv::kAttributeCount};
}
constexpr TTraitRange Skills() {
  return {otv::kFirstSkillPosition, kTraitCount};
}
constexpr TTraitRange Traits() {
  return {1, kTraitCount};
}
constexpr TTraitRange RatedValues() {
  return {1, kRatedValueCount};
}

}  // namespace ostrogar
