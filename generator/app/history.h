#pragma once

#include <cstddef>
#include <deque>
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

  // The player has left the box being typed in: the next edit of it is a new action.
  void EndRun() { openRun_.reset(); }

  // Called whenever what can be undone or redone changes.
  void SetListener(std::function<void()> listener) { listener_ = std::move(listener); }

 private:
  struct TEntry {
    std::string name;
    TSheetState state;
  };

  std::optional<TSheetState> Move(std::deque<TEntry>& from, std::deque<TEntry>& to,
                                  const TSheetState& current);
  void Changed() const;

  std::deque<TEntry> undo_;  // newest at the back
  std::deque<TEntry> redo_;
  std::optional<TActionRun> openRun_;  // the run the newest entry belongs to, while it goes on
  std::function<void()> listener_;
};

}  // namespace ostrogar
