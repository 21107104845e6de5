#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ostrogar {

// A failure a handler reports to the user; its text is the message shown.
class TUserError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a whole decimal integer: an optional sign and digits, blanks around it allowed.
// Throws TUserError "'<text>' nie jest poprawną wartością całkowitą" otherwise, also when the
// number does not fit into 32 bits.
std::int32_t StrToInt(std::string_view text);

std::string IntToStr(std::int64_t value);

}  // namespace ostrogar
