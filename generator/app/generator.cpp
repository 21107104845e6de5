#include "generator/app/generator.h"

#include "generator/rules/standard_rules.h"

namespace ostrogar {

TGenerator::TGenerator(const TServices& services, IMainWindowFrame& frame,
                       TStartupArguments arguments)
    : app_(services, frame, std::move(arguments)) {
  app_.sheet.AttachRules(StandardRules());
}

// The print layout is a setting of the program, not a part of the character: going back and
// forth keeps the one chosen now.
void TGenerator::Cofnij1Click() {
  app_.boundary.Run([&] { Restore(app_.history.Undo(app_.sheet.Snapshot())); });
}

void TGenerator::Ponow1Click() {
  app_.boundary.Run([&] { Restore(app_.history.Redo(app_.sheet.Snapshot())); });
}

void TGenerator::Restore(std::optional<TSheetState> state) {
  if (!state) return;
  state->checks[IndexOf(TCheckField::RBKar)] = app_.sheet.IsChecked(TCheckField::RBKar);
  app_.sheet.Restore(*state);
}

}  // namespace ostrogar
