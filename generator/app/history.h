#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "generator/model/character_sheet.h"

namespace ostrogar {

// What makes consecutive actions one: steps of the same trait, typing in the same box, moving
// the same slider. Actions without a run stand alone.
struct TActionRun {
  enum class TKind { Trait, Text, Lines, SlotName, Slider };
  TKind kind;
  int item;
  bool operator==(const TActionRun&) const = default;
};

// Where the history stands: the file the character belongs to there, and a number that every
// change of the character makes new. Going back and forth brings back the mark of each state,
// so a state can be recognised as the one last saved.
struct TDocumentMark {
  std::filesystem::path file;  // empty: a character never saved
  std::uint64_t revision = 0;
  bool operator==(const TDocumentMark&) const = default;
};

// The player's actions that can be undone and redone. Each entry keeps the whole sheet as it was
// on the other side of the action, so going back never runs a rule again.
class THistory {
 public:
  static constexpr std::size_t kCapacity = 100;

  // Records an action that took the sheet from `before` to `after`; an action that changed
  // nothing is not one. It joins the newest entry when both belong to the same run.
  void Record(std::string name, const TSheetState& before, const TSheetState& after,
              std::optional<TActionRun> run);

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  const std::string& UndoName() const;  // empty when there is nothing to undo
  const std::string& RedoName() const;

  // The state to bring back; `current` is kept for going the other way.
  std::optional<TSheetState> Undo(const TSheetState& current);
  std::optional<TSheetState> Redo(const TSheetState& current);

  void Clear();

  const TDocumentMark& Mark() const { return mark_; }
  // The character as it stands now belongs to `file` (loaded from it, or restored for it).
  void SetFile(std::filesystem::path file);
  // The character and its earlier states that belonged to `from` belong to `to`: it was saved
  // under a new name.
  void MoveFile(const std::filesystem::path& from, const std::filesystem::path& to);

  // The player has left the box being typed in: the next edit of it is a new action.
  void EndRun() { openRun_.reset(); }

  // Called whenever what can be undone or redone changes.
  void SetListener(std::function<void()> listener) { listener_ = std::move(listener); }

 private:
  struct TEntry {
    std::string name;
    TSheetState state;
    TDocumentMark mark;
  };

  std::optional<TSheetState> Move(std::deque<TEntry>& from, std::deque<TEntry>& to,
                                  const TSheetState& current);
  void Changed() const;

  std::deque<TEntry> undo_;  // newest at the back
  std::deque<TEntry> redo_;
  std::optional<TActionRun> openRun_;  // the run the newest entry belongs to, while it goes on
  TDocumentMark mark_;
  std::uint64_t lastRevision_ = 0;
  std::function<void()> listener_;
};

}  // namespace ostrogar
