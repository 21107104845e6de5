/*
 * Makes the about, race and settings dialogs when first used, over the attached window, and runs
 * them; before Attach the Show methods cancel or do nothing.
 */
#include "generator/ui/qt_dialogs.h"

#include "generator/ui/about_dialog.h"
#include "generator/ui/race_dialog.h"
#include "generator/ui/settings_dialog.h"

namespace ostrogar {

TQtDialogs::TQtDialogs() = default;

// A QPointer is null once its dialog was deleted with its parent, and deleting null does nothing.
TQtDialogs::~TQtDialogs() {
  delete about_.data();
  delete race_.data();
  delete settings_.data();
}

void TQtDialogs::Attach(TGenerator& generator, QWidget* parent) {
  generator_ = &generator;
  parent_ = parent;
}

TFoprog& TQtDialogs::About() {
  if (!about_) about_ = new TFoprog(*generator_, parent_);
  return *about_;
}

TFrasa& TQtDialogs::Race() {
  if (!race_) race_ = new TFrasa(parent_);
  return *race_;
}

Tustaw& TQtDialogs::Settings() {
  if (!settings_) settings_ = new Tustaw(parent_);
  return *settings_;
}

TModalResult TQtDialogs::ShowRaceDialog(TRaceDialogState& state) {
  // Without a generator the answer is Cancel, so no call before Attach makes a dialog.
  return generator_ ? Race().Run(state) : TModalResult::Cancel;
}

TModalResult TQtDialogs::ShowSettingsDialog(TSettingsDialogState& state) {
  return generator_ ? Settings().Run(state) : TModalResult::Cancel;
}

void TQtDialogs::ShowAboutDialog() {
  if (generator_) About().Run();
}

}  // namespace ostrogar
