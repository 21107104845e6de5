#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <optional>
#include <thread>

#include "common/atomic_file.h"
#include "common/file_calls.h"
#include "common/leftover_files.h"
#include "common/outside_file.h"
#include "common/user_error.h"

// An append keeps a note beside its file while it runs: which file it is and how long it was.
// A program killed in the middle leaves the note, and the next append to the file, or the next
// sweep of its folder, cuts the file back to that length. The file is locked (flock) for the
// whole append, so a note is only acted on when its append is over.
namespace otv {
namespace {

namespace fs = std::filesystem;
using file_calls::Calls;
using file_calls::Fail;
using file_calls::StatusOf;
using file_calls::TDescriptor;

constexpr std::string_view kNoteTitle = "ostrogar-append 1";
constexpr std::uintmax_t kNoteLimit = 65536;  // a few numbers and a name
// Another program's append takes a moment; one that holds the file this long is stuck.
constexpr auto kLockWait = std::chrono::seconds(10);
constexpr auto kLockRetry = std::chrono::milliseconds(20);

struct TAppendNote {
  std::uintmax_t device = 0;
  std::uintmax_t inode = 0;
  std::uintmax_t length = 0;  // of the file before the append
  bool created = false;       // the append created the file
  std::string name;           // of the file, in the note's folder
};

std::string NoteText(const TAppendNote& note) {
  std::string text(kNoteTitle);
  for (const std::uintmax_t number :
       {note.device, note.inode, note.length, static_cast<std::uintmax_t>(note.created)}) {
    text.append("\n").append(std::to_string(number));
  }
  return text.append("\n").append(note.name);
}

std::optional<std::string_view> TakeLine(std::string_view& text) {
  const std::size_t end = text.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end + 1);
  return line;
}

std::optional<std::uintmax_t> TakeNumber(std::string_view& text) {
  const auto line = TakeLine(text);
  if (!line) return std::nullopt;
  std::uintmax_t number = 0;
  const char* end = line->data() + line->size();
  const auto [stop, error] = std::from_chars(line->data(), end, number);
  if (line->empty() || error != std::errc{} || stop != end) return std::nullopt;
  return number;
}

std::optional<TAppendNote> ParseNote(std::string_view text) {
  if (TakeLine(text) != kNoteTitle) return std::nullopt;
  TAppendNote note;
  for (std::uintmax_t* field : {&note.device, &note.inode, &note.length}) {
    const auto number = TakeNumber(text);
    if (!number) return std::nullopt;
    *field = *number;
  }
  const auto created = TakeNumber(text);
  if (!created || *created > 1 || text.empty()) return std::nullopt;
  note.created = *created == 1;
  note.name = text;
  return note;
}

// A note of this user's, as an append wrote it; none for anything else.
std::optional<TAppendNote> ReadNote(const fs::path& path) {
  const auto status = StatusOf(path);
  if (!status || !S_ISREG(status->st_mode) || status->st_uid != ::geteuid()) return std::nullopt;
  try {
    return ParseNote(ReadWholeFile(path, kNoteLimit));
  } catch (const TFileError&) {
    return std::nullopt;
  }
}

bool Describes(const TAppendNote& note, const struct stat& file) {
  return note.device == static_cast<std::uintmax_t>(file.st_dev) &&
         note.inode == static_cast<std::uintmax_t>(file.st_ino);
}

void RemoveNote(const fs::path& note) {
  if (::unlink(note.c_str()) == 0) file_calls::SyncFolder(note.parent_path());
}

// Cuts the file open and locked in `fd` back as its note says and removes the note; a file
// the append created is removed when `removeCreated`, else emptied. True when the undone
// append had created the file. A note of another file of that name is only removed.
bool RollBack(const fs::path& notePath, int fd, const fs::path& target, bool removeCreated) {
  const auto note = ReadNote(notePath);
  if (!note) return false;
  struct stat now {};
  const bool applies = ::fstat(fd, &now) == 0 && Describes(*note, now) &&
                       note->name == target.filename().string() &&
                       static_cast<std::uintmax_t>(now.st_size) >= note->length;
  if (applies && note->created && removeCreated) {
    const auto named = StatusOf(target);
    if (named && file_calls::SameFile(*named, now)) ::unlink(target.c_str());
  } else if (applies) {
    Calls().Truncate(fd, static_cast<off_t>(note->length));
    Calls().Sync(fd);
  }
  RemoveNote(notePath);
  return applies && note->created;
}

// Waits a while for another program's append to end; false with errno set when it does not.
// A file system without locks lets the append go on unguarded.
bool LockForAppend(int fd) {
  const auto until = std::chrono::steady_clock::now() + kLockWait;
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return true;
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(kLockRetry);
  }
}

// Opens the file for appending, without waiting on a pipe; tells whether this call created it.
int OpenForAppend(const fs::path& target, bool& created) {
  constexpr int kFlags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int fd = Calls().Open(target.c_str(), kFlags | O_CREAT | O_EXCL, 0666);
    created = fd >= 0;
    if (fd >= 0 || errno != EEXIST) return fd;
    const int existing = Calls().Open(target.c_str(), kFlags, 0);
    if (existing >= 0 || errno != ENOENT) return existing;
  }
  return -1;
}

class TAppend {
 public:
  explicit TAppend(const fs::path& requested);
  void Write(std::string_view bytes);

 private:
  bool WriteNote();
  [[noreturn]] void Undo(int failure);

  fs::path requested_;
  fs::path target_;
  fs::path note_;
  bool created_ = false;
  bool noted_ = false;
  off_t oldLength_ = 0;
  std::optional<TDescriptor> file_;
  // A second descriptor of the file: the lock lives until the note is gone, also when the
  // checked close of the first comes before.
  std::optional<TDescriptor> lockKeeper_;
};

TAppend::TAppend(const fs::path& requested)
    : requested_(requested), target_(file_calls::ResolvedTarget(requested)) {
  // A device or a pipe is refused before anything in its folder is looked at.
  if (const auto status = StatusOf(target_)) file_calls::RefuseUnlessRegular(*status, requested_);
  RemoveLeftovers(target_.parent_path());
  note_ = target_.parent_path() / AppendNoteName(target_);
  file_.emplace(OpenForAppend(target_, created_));
  if (file_->Get() < 0) Fail(errno, requested_);
  struct stat opened {};
  if (::fstat(file_->Get(), &opened) != 0) Fail(errno, requested_);
  file_calls::RefuseUnlessRegular(opened, requested_);
  if (!LockForAppend(file_->Get())) Fail(errno, requested_);
  lockKeeper_.emplace(::fcntl(file_->Get(), F_DUPFD_CLOEXEC, 0));
}

// A folder that takes no note (the file may be written, its folder not) still gets the append,
// unguarded.
bool TAppend::WriteNote() {
  struct stat status {};
  // Nothing is written yet, and without the length nothing could be cut back.
  if (::fstat(file_->Get(), &status) != 0) Fail(errno, requested_);
  oldLength_ = status.st_size;
  const TAppendNote note{
      static_cast<std::uintmax_t>(status.st_dev), static_cast<std::uintmax_t>(status.st_ino),
      static_cast<std::uintmax_t>(status.st_size), created_, target_.filename().string()};
  try {
    file_calls::ReplaceFile(note_, NoteText(note), requested_);
    return true;
  } catch (const TFileError& error) {
    if (error.SystemError() == EACCES || error.SystemError() == EPERM) return false;
    Undo(error.SystemError());
  }
}

void TAppend::Write(std::string_view bytes) {
  created_ = RollBack(note_, file_->Get(), target_, false) || created_;
  noted_ = WriteNote();
  if (!file_calls::WriteAll(file_->Get(), bytes) || Calls().Sync(file_->Get()) != 0 ||
      !file_->Close()) {
    Undo(errno);
  }
  if (noted_) RemoveNote(note_);
}

void TAppend::Undo(int failure) {
  const int fd = file_->Get() >= 0 ? file_->Get() : lockKeeper_->Get();
  Calls().Truncate(fd, oldLength_);
  struct stat now {};
  const auto named = StatusOf(target_);
  if (created_ && ::fstat(fd, &now) == 0 && named && file_calls::SameFile(*named, now))
    ::unlink(target_.c_str());
  if (noted_) RemoveNote(note_);
  Fail(failure, requested_);
}

}  // namespace

void AppendToFile(const fs::path& requested, std::string_view bytes) {
  TAppend(requested).Write(bytes);
}

void file_calls::RollBackAbandonedAppend(const fs::path& notePath) {
  const auto note = ReadNote(notePath);
  if (!note) return;
  const fs::path target = notePath.parent_path() / note->name;
  if (note->name.find('/') != std::string::npos || AppendNoteName(target) != notePath.filename())
    return;
  const TDescriptor file(
      ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.Get() < 0) {
    if (errno == ENOENT) RemoveNote(notePath);  // the file is gone: nothing to put back
    return;
  }
  struct stat status {};
  if (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
      ::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) {
    return;
  }
  RollBack(notePath, file.Get(), target, true);
}

}  // namespace otv
