#pragma once

#include <filesystem>
#include <string_view>

#include "common/file_system.h"

// The one way the programs write files. A save writes a temporary file beside the target,
// checks the length of every write, flushes it to disk and renames it over the target: a
// failure leaves the old file byte-identical, removes the temporary file and throws TFileError.
// The path is resolved as the system resolves it, and symbolic links in its last place are
// followed, so the file the link points to is the one that changes; only a regular file is ever
// replaced or appended to. Each write first clears what writers that are gone left in the
// folder (see leftover_files.h).
namespace otv {

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Appends to the file, creating it when it does not exist. Whatever happens, even when the
// program is killed half-way, the file ends up as it was or with all of `bytes` behind it: a
// failure cuts it back at once (and removes a file the append created), a killed append is cut
// back by the next append to the file or the next sweep of its folder. Waits a while for another
// program's append to the same file, and fails (EWOULDBLOCK) when that does not end.
void AppendToFile(const std::filesystem::path& target, std::string_view bytes);

}  // namespace otv
