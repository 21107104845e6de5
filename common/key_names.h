#pragma once

#include <string>
#include <string_view>

namespace otv {

// The keys of a command as the command tables write them, in the portable form of key
// sequences with "; " between two ("Ctrl+Shift+Z; Ctrl+Y"), as a user reads them in a tooltip
// or the help ("Ctrl+Shift+Z lub Ctrl+Y").
std::string KeysForPeople(std::string_view keys);

}  // namespace otv
