#pragma once

#include <filesystem>

#include "common/file_system.h"

// The files a writer keeps beside its target for a moment: the temporary file a save renames
// over the target, and the note an append leaves while it runs. Their names are recognisable
// and fit within the folder's name limit however long the target's name is. A writer holds a
// lock on what it keeps while it runs; the lock dies with its process, so a file of such a name
// that nobody holds was left by a writer that is gone.
namespace otv {

// A fresh ".<target's name>.<8 random letters or digits>.ostrogar-tmp" in `folder`, the
// target's name cut (never inside a character) where the whole would not fit.
std::filesystem::path TemporaryFileName(const TFolder& folder, const std::filesystem::path& target);

// The one name of the note an append to `target` keeps: ".<target's name>.<16 hexadecimal
// digits of the name's hash>.ostrogar-append", cut the same way.
std::filesystem::path AppendNoteName(const TFolder& folder, const std::filesystem::path& target);

// Clears what writers that are gone left in the folder: removes their temporary files, and puts
// each file an append left unfinished back to what it was before. Only files of those names,
// owned by this user and held by nobody, are touched; nothing is reported.
void RemoveLeftovers(const TFolder& folder);
// The same in the folder at `path`; an empty path is the current folder.
void RemoveLeftovers(const std::filesystem::path& path);

// The same, but only the first time in this run for each folder: loading a file sweeps its
// folder once, so that a thousand files read from one folder cost a thousand reads and not a
// million looks at names. (A save sweeps the folder it writes into every time.) A folder is
// known by its identity and its path.
void RemoveLeftoversOnce(const TFolder& folder);
void RemoveLeftoversOnce(const std::filesystem::path& path);

}  // namespace otv
