#pragma once

#include <string>
#include <string_view>

namespace ostrogar {

// The name a save dialog proposes: the character's name, "-", the race text and the extension
// (for example "Anonim-Czysta postać.txt"). The texts stay as they are, but a "/" (which would
// make the name a path into another folder) or a NUL becomes "_", so it cannot be mistaken for the
// "-" between name and race.
std::string ProposedFileName(std::string_view name, std::string_view race,
                             std::string_view extension);

}  // namespace ostrogar
