#include "common/leftover_files.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "common/file_calls.h"
#include "common/path_text.h"
#include "common/utf8.h"

namespace otv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryEnd = ".ostrogar-tmp";
constexpr std::string_view kAppendNoteEnd = ".ostrogar-append";
constexpr std::size_t kTemporaryUniqueLength = 8;
constexpr std::size_t kNoteUniqueLength = 16;
constexpr std::string_view kTemporaryLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view kHexDigits = "0123456789abcdef";

fs::path BesideName(const TFolder& folder, const fs::path& target, std::string_view unique,
                    std::string_view end) {
  const std::string name = Utf8FromPath(target.filename());
  const std::size_t fixed = 2 + unique.size() + end.size();  // the two dots, unique, end
  const std::size_t limit = Files().NameLimit(folder);
  const std::size_t room = limit > fixed ? limit - fixed : 0;
  std::string beside = ".";
  beside.append(Utf8Start(name, room)).append(".").append(unique).append(end);
  return PathFromUtf8(beside);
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
void RemoveIfAbandoned(const TFolder& folder, const fs::path& name) {
  const TOpenFile file(Files().Open(folder, name, TOpenFor::ReadingNoLink));
  if (!file.IsOpen()) return;
  TFileStatus status;
  if (!Files().Status(file.Get(), status) || status.kind != TFileKind::Regular ||
      !status.ownedByUser || Files().Lock(file.Get(), false) != 0) {
    return;
  }
  TFileStatus named;
  if (Files().StatusAt(folder, name, false, named) && named.id == status.id)
    Files().Remove(folder, name);
}

// Whether this is the first look at the folder in this run. The path is part of what is
// remembered because a removed folder's number may be given to a new one.
bool FirstSweepOf(const TFolder& folder) {
  TFileStatus status;
  if (!Files().Status(folder.Handle(), status)) return true;
  static std::mutex guard;
  static std::set<std::tuple<std::uint64_t, std::uint64_t, fs::path>> swept;
  const std::lock_guard<std::mutex> lock(guard);
  return swept.emplace(status.id.volume, status.id.index, folder.Path()).second;
}

}  // namespace

fs::path TemporaryFileName(const TFolder& folder, const fs::path& target) {
  thread_local std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, kTemporaryLetters.size() - 1);
  std::string unique(kTemporaryUniqueLength, 'x');
  for (char& c : unique)
    c = kTemporaryLetters[pick(generator)];
  return BesideName(folder, target, unique, kTemporaryEnd);
}

fs::path AppendNoteName(const TFolder& folder, const fs::path& target) {
  return BesideName(folder, target, NameHash(Utf8FromPath(target.filename())), kAppendNoteEnd);
}

void RemoveLeftovers(const TFolder& folder) {
  std::vector<fs::path> temporaries;
  std::vector<fs::path> notes;
  for (const fs::path& name : Files().Names(folder)) {
    const std::string text = Utf8FromPath(name);
    if (HasShape(text, kTemporaryUniqueLength, kTemporaryLetters, kTemporaryEnd))
      temporaries.push_back(name);
    else if (HasShape(text, kNoteUniqueLength, kHexDigits, kAppendNoteEnd))
      notes.push_back(name);
  }
  for (const fs::path& name : temporaries)
    RemoveIfAbandoned(folder, name);
  for (const fs::path& note : notes)
    file_calls::RollBackAbandonedAppend(folder, note);
}

void RemoveLeftovers(const fs::path& path) {
  const TFolder folder = TFolder::Open(path);
  if (folder.IsOpen()) RemoveLeftovers(folder);
}

void RemoveLeftoversOnce(const TFolder& folder) {
  if (FirstSweepOf(folder)) RemoveLeftovers(folder);
}

void RemoveLeftoversOnce(const fs::path& path) {
  const TFolder folder = TFolder::Open(path);
  if (folder.IsOpen()) RemoveLeftoversOnce(folder);
}

}  // namespace otv
