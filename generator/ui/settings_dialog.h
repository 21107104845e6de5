#pragma once

#include "generator/ui/state_dialog.h"

class QCheckBox;

// The settings "Ustawienia": three options. Enter saves them, Escape and the close box cancel.
// Without an updater the automatic update is off and cannot be ticked.
namespace ostrogar {

class Tustaw final : public TStateDialog<TSettingsDialogState> {
  Q_OBJECT

 public:
  explicit Tustaw(QWidget* parent = nullptr);

  void Load(const TSettingsDialogState& state) override;
  void Store(TSettingsDialogState& state) const override;

 private:
  QCheckBox* remember_;
  QCheckBox* offerRace_;
  QCheckBox* update_;
};

}  // namespace ostrogar
