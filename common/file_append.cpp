#include <cerrno>
#include <chrono>
#include <optional>
#include <thread>

#include "common/atomic_file.h"
#include "common/file_calls.h"
#include "common/integer_text.h"
#include "common/leftover_files.h"
#include "common/outside_file.h"
#include "common/path_text.h"
#include "common/text_lines.h"
#include "common/user_error.h"

// An append keeps a note beside its file while it runs: which file it is and how long it was.
// A program killed in the middle leaves the note, and the next append to the file, or the next
// sweep of its folder, cuts the file back to that length. The file is locked (flock) for the
// whole append, so a note is only acted on when its append is over.
namespace otv {
namespace {

namespace fs = std::filesystem;
using file_calls::Fail;

constexpr std::string_view kNoteTitle = "ostrogar-append 1";
constexpr std::uintmax_t kNoteLimit = 65536;  // a few numbers and a name
// Another program's append takes a moment; one that holds the file this long is stuck.
constexpr auto kLockWait = std::chrono::seconds(10);
constexpr auto kLockRetry = std::chrono::milliseconds(20);

struct TAppendNote {
  TFileId file;
  std::uintmax_t length = 0;  // of the file before the append
  bool created = false;       // the append created the file
  std::string name;           // of the file, in the note's folder
};

std::string NoteText(const TAppendNote& note) {
  std::string text(kNoteTitle);
  for (const std::uintmax_t number :
       {std::uintmax_t{note.file.volume}, std::uintmax_t{note.file.index}, note.length,
        static_cast<std::uintmax_t>(note.created)}) {
    text.append("\n").append(std::to_string(number));
  }
  return text.append("\n").append(note.name);
}

// A number of the note: its own line, ended.
std::optional<std::uint64_t> TakeNumber(TLineSplitter& lines) {
  const auto line = lines.Next();
  if (!line || lines.AtEnd()) return std::nullopt;
  return ParseUnsignedInteger(*line);
}

std::optional<TAppendNote> ParseNote(std::string_view text) {
  TLineSplitter lines(text, TLineEnd::KeepBytes);
  if (lines.Next() != kNoteTitle) return std::nullopt;
  TAppendNote note;
  const auto volume = TakeNumber(lines);
  const auto index = TakeNumber(lines);
  const auto length = TakeNumber(lines);
  if (!volume || !index || !length) return std::nullopt;
  note.file = {*volume, *index};
  note.length = *length;
  const auto created = TakeNumber(lines);
  if (!created || *created > 1) return std::nullopt;
  note.created = *created == 1;
  note.name = lines.Rest();  // a file's name may hold a line end
  return note;
}

// A note of this user's, as an append wrote it; none for anything else.
std::optional<TAppendNote> ReadNote(const TFolder& folder, const fs::path& name) {
  TFileStatus status;
  if (!Files().StatusAt(folder, name, false, status) || status.kind != TFileKind::Regular ||
      !status.ownedByUser) {
    return std::nullopt;
  }
  try {
    return ParseNote(ReadWholeFile(folder / name, kNoteLimit));
  } catch (const TFileError&) {
    return std::nullopt;
  }
}

void RemoveNote(const TFolder& folder, const fs::path& note) {
  if (Files().Remove(folder, note) == 0) Files().SyncFolder(folder);
}

// Whether `file` is the one named `name` in the folder, under that name.
bool IsNamed(const TFolder& folder, const fs::path& name, const TFileStatus& file) {
  TFileStatus named;
  return Files().StatusAt(folder, name, false, named) && named.id == file.id;
}

// Cuts the file open and locked as `file` back as its note says and removes the note; a file
// the append created is removed when `removeCreated`, else emptied. True when the undone
// append had created the file. A note of another file of that name is only removed.
bool RollBack(const TFolder& folder, const fs::path& note, TFileHandle file, const fs::path& target,
              bool removeCreated) {
  const auto said = ReadNote(folder, note);
  if (!said) return false;
  TFileStatus now;
  const bool applies = Files().Status(file, now) && said->file == now.id &&
                       said->name == Utf8FromPath(target) && now.size >= said->length;
  if (applies && said->created && removeCreated) {
    if (IsNamed(folder, target, now)) Files().Remove(folder, target);
  } else if (applies) {
    Files().Truncate(file, said->length);
    Files().Sync(file);
  }
  RemoveNote(folder, note);
  return applies && said->created;
}

// Waits a while for another program's append to end; false with errno set when it does not.
// A file system without locks lets the append go on unguarded.
bool LockForAppend(TFileHandle file) {
  const auto until = std::chrono::steady_clock::now() + kLockWait;
  for (;;) {
    if (Files().Lock(file, false) == 0) return true;
    if (errno != EWOULDBLOCK) return true;
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(kLockRetry);
  }
}

// Opens the file for appending, without waiting on a pipe; tells whether this call created it.
TOpenFile OpenForAppend(const TFolder& folder, const fs::path& name, bool& created) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    TOpenFile file(Files().Open(folder, name, TOpenFor::AppendingNew));
    created = file.IsOpen();
    if (file.IsOpen() || errno != EEXIST) return file;
    TOpenFile existing(Files().Open(folder, name, TOpenFor::Appending));
    if (existing.IsOpen() || errno != ENOENT) return existing;
  }
  return TOpenFile();
}

class TAppend {
 public:
  explicit TAppend(const fs::path& requested);
  void Write(std::string_view bytes);

 private:
  bool WriteNote();
  [[noreturn]] void Undo(int failure);

  fs::path requested_;
  file_calls::TTarget target_;
  fs::path note_;
  bool created_ = false;
  bool noted_ = false;
  std::uint64_t oldLength_ = 0;
  TOpenFile file_;
  // A second handle of the file: the lock lives until the note is gone, also when the checked
  // close of the first comes before.
  TOpenFile lockKeeper_;
};

TAppend::TAppend(const fs::path& requested)
    : requested_(requested), target_(file_calls::OpenTarget(requested)) {
  RemoveLeftovers(target_.folder);
  note_ = AppendNoteName(target_.folder, target_.name);
  file_ = OpenForAppend(target_.folder, target_.name, created_);
  if (!file_.IsOpen()) Fail(errno, requested_);
  TFileStatus opened;
  if (!Files().Status(file_.Get(), opened)) Fail(errno, requested_);
  file_calls::RefuseUnlessRegular(opened, requested_);
  if (!LockForAppend(file_.Get())) Fail(errno, requested_);
  lockKeeper_ = TOpenFile(Files().Duplicate(file_.Get()));
}

// A folder that takes no note (the file may be written, its folder not) still gets the append,
// unguarded.
bool TAppend::WriteNote() {
  TFileStatus status;
  // Nothing is written yet, and without the length nothing could be cut back.
  if (!Files().Status(file_.Get(), status)) Fail(errno, requested_);
  oldLength_ = status.size;
  const TAppendNote note{status.id, status.size, created_, Utf8FromPath(target_.name)};
  try {
    file_calls::ReplaceFile(target_.folder, note_, NoteText(note), requested_);
    return true;
  } catch (const TFileError& error) {
    if (error.SystemError() == EACCES || error.SystemError() == EPERM) return false;
    Undo(error.SystemError());
  }
}

void TAppend::Write(std::string_view bytes) {
  created_ = RollBack(target_.folder, note_, file_.Get(), target_.name, false) || created_;
  noted_ = WriteNote();
  if (!file_calls::WriteAll(file_.Get(), bytes) || Files().Sync(file_.Get()) != 0 ||
      !file_.Close()) {
    Undo(errno);
  }
  if (noted_) RemoveNote(target_.folder, note_);
}

void TAppend::Undo(int failure) {
  const TFileHandle file = file_.IsOpen() ? file_.Get() : lockKeeper_.Get();
  Files().Truncate(file, oldLength_);
  TFileStatus now;
  if (created_ && Files().Status(file, now) && IsNamed(target_.folder, target_.name, now))
    Files().Remove(target_.folder, target_.name);
  if (noted_) RemoveNote(target_.folder, note_);
  Fail(failure, requested_);
}

}  // namespace

void AppendToFile(const fs::path& requested, std::string_view bytes) {
  TAppend(requested).Write(bytes);
}

void file_calls::RollBackAbandonedAppend(const TFolder& folder, const fs::path& note) {
  const auto said = ReadNote(folder, note);
  if (!said) return;
  const fs::path target = PathFromUtf8(said->name);
  if (target != target.filename() || AppendNoteName(folder, target) != note) return;
  const TOpenFile file(Files().Open(folder, target, TOpenFor::WritingNoLink));
  if (!file.IsOpen()) {
    if (errno == ENOENT) RemoveNote(folder, note);  // the file is gone: nothing to put back
    return;
  }
  TFileStatus status;
  if (!Files().Status(file.Get(), status) || status.kind != TFileKind::Regular ||
      Files().Lock(file.Get(), false) != 0) {
    return;
  }
  RollBack(folder, note, file.Get(), target, true);
}

}  // namespace otv
