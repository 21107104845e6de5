/*
 * Maps positions 1 to 92 to keys; at() throws outside them.
 */
#include "common/trait_keys.h"

namespace otv {

std::string_view TraitKey(int position) {
  return kTraitKeys.at(static_cast<std::size_t>(position - 1));
}

}  // namespace otv
