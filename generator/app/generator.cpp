/*
 * Builds the context and components, and gives the components a callback into Run. Every command
 * and window event then goes through the context's Dispatch, named for the history when it changes
 * the character.
 */
#include "generator/app/generator.h"

#include "generator/app/command_table.h"
#include "generator/app/event_handlers.h"
#include "generator/app/updater_texts.h"
#include "generator/rules/standard_rules.h"

namespace ostrogar {

TGenerator::TGenerator(const TServices& services, IMainWindowFrame& frame,
                       TStartupArguments arguments)
    : app_(services, frame, std::move(arguments)),
      parts_(app_, [this](TCommand command) { Run(command); }) {
  app_.sheet.AttachRules(StandardRules());
  // Each document change calls ShowDocument, which updates the title and lets recovery watch for
  // unsaved changes.
  app_.documentWatcher = [this] { ShowDocument(); };
}

// The title names the file and shows a change; a changed character is copied a moment later.
void TGenerator::ShowDocument() {
  std::string title = app_.document.Title();
  if (title != shownTitle_) {
    app_.frame.SetTitle(title);
    shownTitle_ = std::move(title);
  }
  parts_.recovery.Watch();
}

TCommandState TGenerator::State(TCommand command) const {
  // Without the updater, the update command is disabled with the package-manager text; other
  // commands ask the print component.
  if (command == TCommand::BitBtn6Click1 && !parts_.updater.Present())
    return {false, kUpdatesByPackageManager};
  return parts_.print.State(command);
}

void TGenerator::Run(TCommand command) {
  const TCommandRow& row = CommandRow(command);
  std::optional<TRecording> recording;
  // A command row with no action name runs inside the boundary without a history entry.
  if (!row.actionName.empty()) recording = TRecording{std::string(row.actionName), std::nullopt};
  app_.Dispatch(recording, [&] { row.run(parts_); });
}

void TGenerator::Run(const TWindowEvent& event) {
  RunWindowEvent(parts_, event);
}

}  // namespace ostrogar
