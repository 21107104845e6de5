#pragma once

#include <QDialog>

#include "generator/platform/dialogs.h"

class QCheckBox;

// The settings "Ustawienia": three options. Enter saves them, Escape and the close box cancel.
// Without an updater the automatic update is off and cannot be ticked.
namespace ostrogar {

class Tustaw final : public QDialog {
  Q_OBJECT

 public:
  explicit Tustaw(QWidget* parent = nullptr);

  TModalResult Run(TSettingsDialogState& state);

  void Load(const TSettingsDialogState& state);
  void Store(TSettingsDialogState& state) const;

 private:
  QCheckBox* remember_;
  QCheckBox* offerRace_;
  QCheckBox* update_;
};

}  // namespace ostrogar
