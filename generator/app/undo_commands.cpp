#include "generator/app/undo_commands.h"

namespace ostrogar {

void TUndoCommands::Cofnij1Click() {
  Restore(app_.history.Undo(app_.sheet.Snapshot()));
}

void TUndoCommands::Ponow1Click() {
  Restore(app_.history.Redo(app_.sheet.Snapshot()));
}

// The print layout is a setting of the program, not a part of the character: going back and
// forth keeps the one chosen now.
void TUndoCommands::Restore(std::optional<TSheetState> state) {
  if (!state) return;
  for (TCheckField layout : {TCheckField::RBKar, TCheckField::RBGraf})
    state->checks[IndexOf(layout)] = app_.sheet.IsChecked(layout);
  app_.sheet.Restore(*state);
}

}  // namespace ostrogar
