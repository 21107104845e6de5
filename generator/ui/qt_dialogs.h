#pragma once

#include <QPointer>

#include "generator/platform/dialogs.h"

class QWidget;

namespace ostrogar {

class TFoprog;
class TFrasa;
class TGenerator;
class Tustaw;

// The three dialogs of the program. They belong to the main window, whose core already holds
// this service, so the window is attached once it exists. Each dialog is made the first time it
// is needed: the main window is painted before any of them is built.
class TQtDialogs final : public IDialogs {
 public:
  TQtDialogs();
  ~TQtDialogs() override;
  TQtDialogs(const TQtDialogs&) = delete;
  TQtDialogs& operator=(const TQtDialogs&) = delete;

  // `parent` may be null (a dialog of its own).
  void Attach(TGenerator& generator, QWidget* parent);

  // Each dialog, made now if it was not yet; only once attached.
  TFoprog& About();
  TFrasa& Race();
  Tustaw& Settings();

  TModalResult ShowRaceDialog(TRaceDialogState& state) override;
  TModalResult ShowSettingsDialog(TSettingsDialogState& state) override;
  void ShowAboutDialog() override;

 private:
  TGenerator* generator_ = nullptr;
  QWidget* parent_ = nullptr;
  // The window owns the dialogs made as its children; one closed with it is not deleted again.
  QPointer<TFoprog> about_;
  QPointer<TFrasa> race_;
  QPointer<Tustaw> settings_;
};

}  // namespace ostrogar
