#pragma once

#include "generator/platform/dialogs.h"

namespace ostrogar {

class TFoprog;
class TFrasa;
class Tustaw;

// The three dialogs of the program. They are made after the main window, whose core already
// holds this service, so they are attached once they exist.
class TQtDialogs final : public IDialogs {
 public:
  void Attach(TFoprog& about, TFrasa& race, Tustaw& settings);

  TModalResult ShowRaceDialog(TRaceDialogState& state) override;
  TModalResult ShowSettingsDialog(TSettingsDialogState& state) override;
  void ShowAboutDialog() override;

 private:
  TFoprog* about_ = nullptr;
  TFrasa* race_ = nullptr;
  Tustaw* settings_ = nullptr;
};

}  // namespace ostrogar
