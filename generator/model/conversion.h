#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/user_error.h"

namespace ostrogar {

using otv::TUserError;

// Reads a whole decimal integer: an optional sign and digits, blanks around it allowed.
// Throws TUserError "'<text>' nie jest poprawną wartością całkowitą" otherwise, also when the
// number does not fit into 32 bits; the message quotes the text as QuotedForMessage shows it.
std::int32_t StrToInt(std::string_view text);

std::string IntToStr(std::int64_t value);

}  // namespace ostrogar
