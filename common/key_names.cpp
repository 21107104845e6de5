/*
 * Rewrites a command's key list for display, replacing each "; " between two key sequences with "
 * lub ".
 */
#include "common/key_names.h"

namespace otv {

std::string KeysForPeople(std::string_view keys) {
  constexpr std::string_view kBetween = "; ";
  std::string text;
  // Each pass moves one key into the text; a list with no separator comes back unchanged.
  for (std::size_t at = keys.find(kBetween); at != std::string_view::npos;
       at = keys.find(kBetween)) {
    text.append(keys.substr(0, at)).append(" lub ");
    keys.remove_prefix(at + kBetween.size());
  }
  return text.append(keys);
}

}  // namespace otv
