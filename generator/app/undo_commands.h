#pragma once

#include <optional>

#include "generator/app/app_context.h"

namespace ostrogar {

// The menu "Edycja": back to the character before the last action, and forward again.
class TUndoCommands {
 public:
  explicit TUndoCommands(TAppContext& app) : app_(app) {}

  void Cofnij1Click();
  void Ponow1Click();

 private:
  void Restore(std::optional<TSheetState> state);

  TAppContext& app_;
};

}  // namespace ostrogar
