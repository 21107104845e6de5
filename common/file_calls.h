#pragma once

#include <filesystem>
#include <string_view>

#include "common/file_system.h"

// What the writers of common share; not for use outside common.
namespace otv::file_calls {

[[noreturn]] void Fail(int systemError, const std::filesystem::path& path);

// Writes every byte, resuming after short writes; false with errno set when a write fails.
bool WriteAll(TFileHandle file, std::string_view bytes);

// Throws TFileError::NotRegular, naming `reported`, when `status` is not a regular file's.
void RefuseUnlessRegular(const TFileStatus& status, const std::filesystem::path& reported);

// The file a write to a path really changes: a name in a folder held open.
struct TTarget {
  TFolder folder;
  std::filesystem::path name;
};

// The target of a write to `requested` (see TFileSystem::OpenTargetFolder); when it has a
// name already, that must be a regular file that allows writing. Throws TFileError naming
// `requested`.
TTarget OpenTarget(const std::filesystem::path& requested);

// Replaces `name` in `folder` by `bytes` through a temporary file beside it, without looking
// for anything left behind; failures name `reported`.
void ReplaceFile(const TFolder& folder, const std::filesystem::path& name, std::string_view bytes,
                 const std::filesystem::path& reported);

// Puts back the file an append left unfinished by a program that is gone, as the note the
// append wrote beside it says, and removes the note; leaves both alone while an append to that
// file runs, and anything that is not provably such a note.
void RollBackAbandonedAppend(const TFolder& folder, const std::filesystem::path& note);

}  // namespace otv::file_calls
