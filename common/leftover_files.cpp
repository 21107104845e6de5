#include "common/leftover_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "common/file_calls.h"

namespace otv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryEnd = ".ostrogar-tmp";
constexpr std::string_view kAppendNoteEnd = ".ostrogar-append";
constexpr std::size_t kTemporaryUniqueLength = 8;
constexpr std::size_t kNoteUniqueLength = 16;
constexpr std::string_view kTemporaryLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view kHexDigits = "0123456789abcdef";
// What POSIX systems allow in a name when the folder does not say.
constexpr std::size_t kUsualNameLimit = 255;

std::size_t NameLimit(const fs::path& folder) {
  const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  return limit > 0 ? static_cast<std::size_t>(limit) : kUsualNameLimit;
}

// The start of `name` that fits in `bytes`, not cutting a UTF-8 character in two.
std::string_view FittingStart(std::string_view name, std::size_t bytes) {
  if (name.size() <= bytes) return name;
  std::size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
    --end;
  return name.substr(0, end);
}

std::string BesideName(const fs::path& target, std::string_view unique, std::string_view end) {
  const std::string name = target.filename().string();
  const std::size_t fixed = 2 + unique.size() + end.size();  // the two dots, unique, end
  const std::size_t limit = NameLimit(target.parent_path());
  const std::size_t room = limit > fixed ? limit - fixed : 0;
  std::string beside = ".";
  beside.append(FittingStart(name, room)).append(".").append(unique).append(end);
  return beside;
}

// FNV-1a: the note's name must follow from the target's name alone.
std::string NameHash(std::string_view name) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  std::string digits(kNoteUniqueLength, '0');
  for (std::size_t i = digits.size(); i-- > 0; hash >>= 4)
    digits[i] = kHexDigits[hash & 0xF];
  return digits;
}

// Whether `name` has the shape BesideName gives: ".", anything, ".", `length` characters of
// `alphabet`, `end`.
bool HasShape(std::string_view name, std::size_t length, std::string_view alphabet,
              std::string_view end) {
  if (name.size() < 2 + length + end.size() || name.front() != '.' || !name.ends_with(end))
    return false;
  name.remove_suffix(end.size());
  const std::string_view unique = name.substr(name.size() - length);
  return name[name.size() - length - 1] == '.' &&
         std::all_of(unique.begin(), unique.end(),
                     [&](char c) { return alphabet.find(c) != std::string_view::npos; });
}

// A temporary file whose writer is gone: one of ours by its name and owner, held by nobody.
// The lock is taken before the removal and held through it, so a writer that opened the file
// just now but has not locked it yet sees it gone once it has the lock, and takes another.
void RemoveIfAbandoned(const fs::path& path) {
  const file_calls::TDescriptor file(
      ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.Get() < 0) return;
  struct stat status {};
  if (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
      status.st_uid != ::geteuid() || ::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) {
    return;
  }
  const auto named = file_calls::StatusOf(path);
  if (named && file_calls::SameFile(*named, status)) ::unlink(path.c_str());
}

}  // namespace

std::string TemporaryFileName(const fs::path& target) {
  thread_local std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, kTemporaryLetters.size() - 1);
  std::string unique(kTemporaryUniqueLength, 'x');
  for (char& c : unique)
    c = kTemporaryLetters[pick(generator)];
  return BesideName(target, unique, kTemporaryEnd);
}

std::string AppendNoteName(const fs::path& target) {
  return BesideName(target, NameHash(target.filename().string()), kAppendNoteEnd);
}

void RemoveLeftovers(const fs::path& folder) {
  std::vector<fs::path> temporaries;
  std::vector<fs::path> notes;
  std::error_code error;
  for (fs::directory_iterator entry(folder.empty() ? fs::path(".") : folder, error), end;
       !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (HasShape(name, kTemporaryUniqueLength, kTemporaryLetters, kTemporaryEnd))
      temporaries.push_back(entry->path());
    else if (HasShape(name, kNoteUniqueLength, kHexDigits, kAppendNoteEnd))
      notes.push_back(entry->path());
  }
  for (const fs::path& path : temporaries)
    RemoveIfAbandoned(path);
  for (const fs::path& note : notes)
    file_calls::RollBackAbandonedAppend(note);
}

}  // namespace otv
