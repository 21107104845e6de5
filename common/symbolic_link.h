#pragma once

#include <filesystem>

// Symbolic links of the programs' own, such as the one a desktop entry names in place of a
// program whose path it cannot hold. Only a link is ever replaced or removed: a file or a folder
// of the link's name is left as it is.
namespace otv {

// Makes `link` lead to `target`. A link there that leads to that very file is kept; another link
// is replaced in one step, so the name never leads nowhere in between. Throws TFileError when
// something other than a link has the name, or the link cannot be made.
void PlaceLink(const std::filesystem::path& link, const std::filesystem::path& target);

// Removes `link` when it is a symbolic link. Throws TFileError when that fails.
void RemoveLink(const std::filesystem::path& link);

}  // namespace otv
