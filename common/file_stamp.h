#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "common/answer.h"

#include "common/file_system.h"

// What a program remembers of the file it loaded or last saved, to notice what other programs
// (another copy of it, an editor, a synchronised folder) did to the file since.
namespace otv {

struct TFileStamp {
  std::uint64_t size = 0;
  std::int64_t modified = 0;
  TFileId id;
  friend bool operator==(const TFileStamp&, const TFileStamp&) = default;
};

// The stamp of the file at the path as it is now (links followed); none when nothing is there.
std::optional<TFileStamp> StampOf(const std::filesystem::path& path);

// Whether a regular file lies at the path that forbids writing itself (its permission bits, or
// its read-only attribute on Windows): no save replaces it.
bool IsReadOnlyFile(const std::filesystem::path& path);

// How a program asks: a warning about the file with "Nadpisz" (when it may overwrite),
// "Zapisz jako…" and "Anuluj"; and a notice with OK.
struct TSaveQuestions {
  std::function<TFileAnswer(const std::string& warning, bool mayOverwrite)> askAboutFile;
  std::function<void(const std::string& notice)> tell;
};

// "Zapisz" of a program that knows its file. Nothing another program did to the file is undone
// without a word: a read-only file is not replaced (another may be chosen), a change made
// elsewhere is overwritten only when the player says so, and a file that went away is made anew
// after saying so. `writeInPlace` once the questions are answered so,
// `saveElsewhere` ("Zapisz jako") when the player chose another file, nothing when they
// cancelled. True when the character was saved.
bool SaveInPlace(const std::filesystem::path& file, const std::optional<TFileStamp>& remembered,
                 const TSaveQuestions& ask, const std::function<void()>& writeInPlace,
                 const std::function<bool()>& saveElsewhere);

// When the program comes back to the front: whether to offer to load its file again. Only a
// file that changed since it was loaded or saved here, while the program holds no unsaved
// changes, and each change once (`offered` remembers the last one offered).
bool ShouldOfferReload(const std::filesystem::path& file,
                       const std::optional<TFileStamp>& remembered, bool unsavedChanges,
                       std::optional<TFileStamp>& offered);

// The warnings of the obstacles, in both programs' words.
std::string ReadOnlyFileWarning(const std::filesystem::path& file);
std::string ChangedFileWarning(const std::filesystem::path& file);
std::string GoneFileNotice(const std::filesystem::path& file);
std::string ReloadQuestion(const std::filesystem::path& file);

// The message of a save that failed: what happened to which file, and, when there was a file,
// that it is as it was.
std::string SaveFailureMessage(const TFileError& error, bool hadFile);

// Runs `write`, a save to `file`; a TFileError it throws becomes a TUserError with that message.
void WriteTellingFailure(const std::filesystem::path& file, const std::function<void()>& write);

}  // namespace otv
