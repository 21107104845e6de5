#pragma once

#include <string_view>

#include "generator/model/trait_id.h"

namespace ostrogar {

// What the window shows of one rated value: the label beside it and the names of its controls.
// The key of a trait is otv::TraitKey.
struct TTraitInfo {
  TTraitId id;
  std::string_view label;      // the caption shown beside the trait
  std::string_view spinner;    // its spin button, for example "SKondycja"
  std::string_view valueEdit;  // its read-only value box, for example "TKondycja"
  std::string_view slotEdit;   // the name edit of a named-slot skill, else empty
};

const TTraitInfo& TraitInfo(TTraitId id);

}  // namespace ostrogar
