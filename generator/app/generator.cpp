#include "generator/app/generator.h"

#include "generator/app/command_table.h"
#include "generator/app/event_handlers.h"
#include "generator/rules/standard_rules.h"

namespace ostrogar {

TGenerator::TGenerator(const TServices& services, IMainWindowFrame& frame,
                       TStartupArguments arguments)
    : app_(services, frame, std::move(arguments)),
      parts_(app_, [this](TCommand command) { Run(command); }) {
  app_.sheet.AttachRules(StandardRules());
}

void TGenerator::Run(TCommand command) {
  const TCommandRow& row = CommandRow(command);
  std::optional<TRecording> recording;
  if (!row.actionName.empty()) recording = TRecording{std::string(row.actionName), std::nullopt};
  app_.Dispatch(recording, [&] { row.run(parts_); });
}

void TGenerator::Run(const TWindowEvent& event) {
  RunWindowEvent(parts_, event);
}

}  // namespace ostrogar
