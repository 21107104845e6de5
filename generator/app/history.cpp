#include "generator/app/history.h"

#include <utility>

namespace ostrogar {
namespace {

const std::string kNothing;

}  // namespace

void THistory::Record(std::string name, const TSheetState& before, const TSheetState& after,
                      std::optional<TActionRun> run) {
  if (before == after) return;
  const bool sameRun = run && openRun_ == run && !undo_.empty();
  openRun_ = run;
  redo_.clear();
  if (!sameRun) {
    undo_.push_back({std::move(name), before, mark_});
    if (undo_.size() > kCapacity) undo_.pop_front();
  }
  // Also a change that joins the newest action is a state of its own, never the one saved.
  mark_.revision = ++lastRevision_;
  Changed();
}

const std::string& THistory::UndoName() const {
  return undo_.empty() ? kNothing : undo_.back().name;
}

const std::string& THistory::RedoName() const {
  return redo_.empty() ? kNothing : redo_.back().name;
}

std::optional<TSheetState> THistory::Undo(const TSheetState& current) {
  return Move(undo_, redo_, current);
}

std::optional<TSheetState> THistory::Redo(const TSheetState& current) {
  return Move(redo_, undo_, current);
}

// The entry's state comes back; the current one takes its place on the other side under the
// same name. Whatever comes next starts a new run.
std::optional<TSheetState> THistory::Move(std::deque<TEntry>& from, std::deque<TEntry>& to,
                                          const TSheetState& current) {
  openRun_.reset();
  if (from.empty()) return std::nullopt;
  TEntry entry = std::move(from.back());
  from.pop_back();
  to.push_back({entry.name, current, mark_});
  mark_ = std::move(entry.mark);
  Changed();
  return std::move(entry.state);
}

void THistory::Clear() {
  undo_.clear();
  redo_.clear();
  openRun_.reset();
  Changed();
}

void THistory::SetFile(std::filesystem::path file) {
  mark_.file = std::move(file);
  Changed();
}

void THistory::MoveFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  for (auto* entries : {&undo_, &redo_}) {
    for (TEntry& entry : *entries) {
      if (entry.mark.file == from) entry.mark.file = to;
    }
  }
  if (mark_.file == from) mark_.file = to;
  Changed();
}

void THistory::Changed() const {
  if (listener_) listener_();
}

}  // namespace ostrogar
