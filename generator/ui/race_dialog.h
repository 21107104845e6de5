#pragma once

#include <QDialog>

#include "generator/platform/dialogs.h"

class QCheckBox;
class QComboBox;

// The race choice "Wybór Rasy". It only collects the choice; the reset applies it.
namespace ostrogar {

class TFrasa final : public QDialog {
  Q_OBJECT

 public:
  explicit TFrasa(QWidget* parent = nullptr);

  // Shows the state modally and writes back what the user left in the controls.
  TModalResult Run(TRaceDialogState& state);

  void Load(const TRaceDialogState& state);
  void Store(TRaceDialogState& state) const;

 private:
  QComboBox* races_;
  QCheckBox* allowAbove4_;
};

}  // namespace ostrogar
