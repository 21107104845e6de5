#include "generator/ui/qt_dialogs.h"

#include "generator/ui/about_dialog.h"
#include "generator/ui/race_dialog.h"
#include "generator/ui/settings_dialog.h"

namespace ostrogar {

void TQtDialogs::Attach(TFoprog& about, TFrasa& race, Tustaw& settings) {
  about_ = &about;
  race_ = &race;
  settings_ = &settings;
}

TModalResult TQtDialogs::ShowRaceDialog(TRaceDialogState& state) {
  return race_ ? race_->Run(state) : TModalResult::Cancel;
}

TModalResult TQtDialogs::ShowSettingsDialog(TSettingsDialogState& state) {
  return settings_ ? settings_->Run(state) : TModalResult::Cancel;
}

void TQtDialogs::ShowAboutDialog() {
  if (about_) about_->Run();
}

}  // namespace ostrogar
