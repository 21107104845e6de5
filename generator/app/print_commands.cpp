#include "generator/app/print_commands.h"

namespace ostrogar {

void TPrintCommands::PrintLayoutClick(bool cardLayout) {
  app_.boundary.Run([&] { app_.sheet.SetChecked(TCheckField::RBKar, cardLayout); });
}

}  // namespace ostrogar
