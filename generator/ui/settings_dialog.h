#pragma once

#include <QDialog>

#include "generator/platform/dialogs.h"

class QCheckBox;

// The settings "Ustawienia": three options. Neither button is the default or the cancel button,
// so Enter and Escape do nothing here; the close box cancels.
namespace ostrogar {

class Tustaw final : public QDialog {
  Q_OBJECT

 public:
  explicit Tustaw(QWidget* parent = nullptr);

  TModalResult Run(TSettingsDialogState& state);

  void Load(const TSettingsDialogState& state);
  void Store(TSettingsDialogState& state) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QCheckBox* remember_;
  QCheckBox* offerRace_;
  QCheckBox* update_;
};

}  // namespace ostrogar
