#pragma once

#include "generator/app/app_context.h"
#include "generator/platform/dialogs.h"

namespace ostrogar {

// The commands of the panel and the menu that are not about files, settings or updates: the
// race and reset, the roll, the about box and its links, the banner, help and leaving.
class TShellCommands {
 public:
  explicit TShellCommands(TAppContext& app) : app_(app) {}

  const TRaceDialogState& RaceDialogState() const { return raceDialog_; }

  void BitBtn1Click();
  void BLosujCechyClick();
  void BoprogClick();
  void BitBtn5Click();
  void Wyjcie1Click();
  void Pomoc2Click();
  void HelpRequested(int contextNumber);
  void Label6Click();
  void Label10Click();
  void Label9Click();

 private:
  void OpenAddress(std::string_view address);

  TAppContext& app_;
  TRaceDialogState raceDialog_;
};

}  // namespace ostrogar
