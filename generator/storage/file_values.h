#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How numbers and flags are spelled on the lines of a character file (code page 1250 bytes).
namespace ostrogar {

// A whole decimal number within [low, high]: digits with an optional sign, blanks around
// allowed. Anything else throws TUserError "'<line>' nie jest poprawną wartością całkowitą".
std::int64_t ParseFileInteger(std::string_view line, std::int64_t low, std::int64_t high);
[[noreturn]] void ThrowNotAnInteger(std::string_view line);

// A number (zero is false, any other true) or "True"/"False" in any letter case. Anything else
// throws TUserError "'<line>' is not a valid boolean value".
bool ParseFileFlag(std::string_view line);

std::string FlagText(bool flag);  // "-1" or "0"

}  // namespace ostrogar
