#pragma once

#include <QObject>

class QLineEdit;

#include "generator/model/character_sheet.h"

namespace ostrogar {

struct TPageContext;
class TSpinButton;
class TValueBox;

// The controls of one rated value: its read-only value box and its spin button, and for a
// named-slot skill the edit of the slot's name. The label is the page's business.
class TTraitRow final : public QObject {
  Q_OBJECT

 public:
  TTraitRow(const TPageContext& context, TTraitId trait, int digits, QObject* parent);

  TValueBox* ValueBox() const { return value_; }
  TSpinButton* Spinner() const { return spinner_; }
  void AttachSlotEdit(QLineEdit* edit);

  // What a screen reader calls the trait: "Kondycja" makes the value box "Kondycja, wartość",
  // the arrows "Kondycja, zwiększ" and "Kondycja, zmniejsz" and a slot's name box
  // "Kondycja, nazwa". The trait's label unless given.
  void Name(const QString& spoken);

  void Show(const TCharacterSheet& sheet);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Step(bool up);
  void StepTo(int value);

  const TPageContext& context_;
  TTraitId trait_;
  TValueBox* value_;
  TSpinButton* spinner_;
  QLineEdit* slotEdit_ = nullptr;
  QString spoken_;
};

}  // namespace ostrogar
