#pragma once

#include "generator/app/app_context.h"

namespace ostrogar {

// The page "Drukowanie": the layout choice of the sheet.
class TPrintCommands {
 public:
  explicit TPrintCommands(TAppContext& app) : app_(app) {}

  bool CardLayout() const { return app_.sheet.IsChecked(TCheckField::RBKar); }
  void PrintLayoutClick(bool cardLayout);  // RBKar (true) or RBPod chosen

 private:
  TAppContext& app_;
};

}  // namespace ostrogar
