#pragma once

#include <string_view>

#include "generator/app/commands.h"
#include "generator/app/components.h"

namespace ostrogar {

// What a command does, and whether it is one of the player's actions that the history records.
struct TCommandRow {
  TCommand id;
  std::string_view actionName;  // empty: not an action of the history
  void (*run)(TComponents& parts);
};

const TCommandRow& CommandRow(TCommand id);

}  // namespace ostrogar
