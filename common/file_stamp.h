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

// What stands in the way of saving over `file` in place, looked at just before the save.
enum class TSaveObstacle {
  None,
  ReadOnly,          // the file forbids writing itself
  ChangedElsewhere,  // another program wrote it since it was loaded or saved here
  Gone,              // it was deleted or moved away since
};

// `remembered`: the file's stamp at the last load or save; none when the program knows no file.
TSaveObstacle SaveObstacle(const std::filesystem::path& file,
                           const std::optional<TFileStamp>& remembered);

// Where a save in place goes, once the player was asked what needs asking.
enum class TSaveRoute { InPlace, Elsewhere, Nowhere };

// How a program asks: a warning about the file with "Nadpisz" (when it may overwrite),
// "Zapisz jako…" and "Anuluj"; and a notice with OK.
struct TSaveQuestions {
  std::function<TFileAnswer(const std::string& warning, bool mayOverwrite)> askAboutFile;
  std::function<void(const std::string& notice)> tell;
};

// Nothing another program did to the file is undone without a word: a read-only file is not
// replaced (another file may be chosen), a change made elsewhere is overwritten only when the
// player says so, and a file that went away is made anew after saying so.
TSaveRoute RouteOfSave(const std::filesystem::path& file,
                       const std::optional<TFileStamp>& remembered, const TSaveQuestions& ask);

// "Zapisz" of a program that knows its file: `writeInPlace` once the questions are answered so,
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

// Whether a regular file lies at the path (links followed).
bool IsRegularFile(const std::filesystem::path& path);

// The warnings of the obstacles, in both programs' words.
std::string ReadOnlyFileWarning(const std::filesystem::path& file);
std::string ChangedFileWarning(const std::filesystem::path& file);
std::string GoneFileNotice(const std::filesystem::path& file);
std::string ReloadQuestion(const std::filesystem::path& file);

// The message of a save that failed: what happened to which file, and, when there was a file,
// that it is as it was.
std::string SaveFailureMessage(const TFileError& error, bool hadFile);

}  // namespace otv
