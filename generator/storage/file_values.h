#pragma once

#include <string>
#include <string_view>

// How flags are spelled on the lines of a character file (code page 1250 bytes).
namespace ostrogar {

// A number (zero is false, any other true) or "True"/"False" in any letter case. Anything else
// throws TUserError "'<line>' nie jest poprawną wartością logiczną".
bool ParseFileFlag(std::string_view line);

std::string FlagText(bool flag);  // "-1" or "0"

}  // namespace ostrogar
