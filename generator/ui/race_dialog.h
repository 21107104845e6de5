#pragma once

#include "generator/ui/state_dialog.h"

class QCheckBox;
class QComboBox;

// The race choice "Wybór Rasy". It only collects the choice; the reset applies it.
namespace ostrogar {

class TFrasa final : public TStateDialog<TRaceDialogState> {
  Q_OBJECT

 public:
  explicit TFrasa(QWidget* parent = nullptr);

  void Load(const TRaceDialogState& state) override;
  void Store(TRaceDialogState& state) const override;

 private:
  void BeforeShowing() override;

  QComboBox* races_;
  QCheckBox* allowAbove4_;
};

}  // namespace ostrogar
