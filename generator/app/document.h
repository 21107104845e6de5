#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "common/file_stamp.h"
#include "generator/app/history.h"

namespace ostrogar {

// The character as a document: the file it belongs to, and whether it holds changes that file
// does not. Every state of the history knows its file and its revision; a state is unchanged
// when it is the one last saved to (or loaded from) its file, so undoing back to the saved point
// makes the character unchanged again.
class TDocument {
 public:
  explicit TDocument(THistory& history) : history_(history) {}

  const std::filesystem::path& File() const { return history_.Mark().file; }
  bool Modified() const;

  // The character was written to `file`: it belongs to that file now, its earlier states too.
  // The file's stamp is taken now, to tell later whether another program changed it.
  void Saved(const std::filesystem::path& file);
  // How the character's file was when it was last loaded or saved here; none when unknown.
  std::optional<otv::TFileStamp> Stamp() const;

  // The three below replace the character, in an action the history records after it is done:
  // the document follows once it is (Settle).
  // The character was read from `file`, which had `stamp` just before it was read.
  void Loaded(const std::filesystem::path& file, std::optional<otv::TFileStamp> stamp) {
    pending_ = {file, true};
    Stamp(file, stamp);
  }
  // A new character that was never saved and has nothing to save yet.
  void StartNew() { pending_ = {{}, true}; }
  // A character that belongs to `file` but holds changes it does not: a restored copy.
  void Restored(const std::filesystem::path& file) { pending_ = {file, false}; }
  // Applies what the last action did to the document, once the history has recorded it.
  void Settle();

  // "nazwa.otv – Ostrogar: Tarvenia Kadrelin 2.5", with "*" after the name while changed,
  // "Bez nazwy*" for a changed character that was never saved, else just the program's caption.
  std::string Title() const;

 private:
  THistory& history_;
  // The revision each file was last saved or loaded at; a character never saved starts clean.
  std::map<std::filesystem::path, std::uint64_t> savedRevisions_{{{}, 0}};
  std::map<std::filesystem::path, otv::TFileStamp> stamps_;
  void Stamp(const std::filesystem::path& file, std::optional<otv::TFileStamp> stamp);
  struct TReplacement {
    std::filesystem::path file;
    bool clean;  // the file holds the character as it is now
  };
  std::optional<TReplacement> pending_;
};

}  // namespace ostrogar
