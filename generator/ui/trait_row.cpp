#include "generator/ui/trait_row.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <cstdlib>

#include "desktop/cp1250_validator.h"
#include "generator/model/trait_table.h"
#include "generator/ui/page_context.h"
#include "generator/ui/spin_button.h"
#include "generator/ui/value_box.h"
#include "generator/ui/widgets.h"

namespace ostrogar {

TTraitRow::TTraitRow(const TPageContext& context, TTraitId trait, int digits, QObject* parent)
    : QObject(parent),
      context_(context),
      trait_(trait),
      value_(new TValueBox(FromUtf8(TraitInfo(trait).valueEdit), digits)),
      spinner_(new TSpinButton) {
  spinner_->setObjectName(FromUtf8(TraitInfo(trait).spinner));
  // The value box takes the keyboard so that the arrow keys can step the value.
  value_->setFocusPolicy(Qt::StrongFocus);
  value_->installEventFilter(this);
  // After a click on an arrow the arrow keys go on with the same trait.
  connect(spinner_, &TSpinButton::arrowPressed, value_,
          [this] { value_->setFocus(Qt::MouseFocusReason); });
  connect(spinner_, &TSpinButton::stepRequested, this, &TTraitRow::Step);
  connect(spinner_, &TSpinButton::released, this,
          [this] { context_.Handle(trait_, TReleaseSpinner{trait_}); });
  connect(value_, &TValueBox::valueRequested, this, &TTraitRow::StepTo);
  Name(FromUtf8(TraitInfo(trait).label));
}

void TTraitRow::Name(const QString& spoken) {
  spoken_ = spoken;
  value_->setAccessibleName(spoken + QStringLiteral(", wartość"));
  spinner_->setAccessibleName(spoken);
  if (slotEdit_) slotEdit_->setAccessibleName(spoken + QStringLiteral(", nazwa"));
}

void TTraitRow::AttachSlotEdit(QLineEdit* edit) {
  slotEdit_ = edit;
  slotEdit_->setObjectName(FromUtf8(TraitInfo(trait_).slotEdit));
  slotEdit_->setAccessibleName(spoken_ + QStringLiteral(", nazwa"));
  slotEdit_->setValidator(new otv::TCp1250Validator(slotEdit_));
  connect(slotEdit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    context_.Handle(trait_, TEditSlotName{trait_, ToUtf8(text)});
  });
  connect(slotEdit_, &QLineEdit::editingFinished, this,
          [this] { context_.generator.Run(TEditingLeft{}); });
}

void TTraitRow::Step(bool up) {
  const auto direction = up ? TStepDirection::StepUp : TStepDirection::StepDown;
  context_.Handle(trait_, TStepTrait{trait_, direction});
}

// A value a screen reader asks for is reached as the arrow keys reach it, a step at a time, each
// through the rules; it stops where a step no longer moves the value.
void TTraitRow::StepTo(int value) {
  const auto direction =
      value > value_->Value() ? TStepDirection::StepUp : TStepDirection::StepDown;
  for (int steps = std::abs(value - value_->Value()); steps > 0 && value_->Value() != value;
       --steps) {
    const int before = value_->Value();
    context_.Handle(trait_, TStepByKey{trait_, direction});
    if (value_->Value() == before) break;
  }
}

void TTraitRow::Show(const TCharacterSheet& sheet) {
  const int value = sheet.TraitValue(trait_);
  value_->ShowValue(value, sheet.TraitMin(trait_), sheet.TraitMax(trait_));
  spinner_->SetArrowsEnabled(value<sheet.TraitMax(trait_), value> sheet.TraitMin(trait_));
  if (!slotEdit_) return;
  const QString name = FromUtf8(sheet.SlotName(trait_));
  if (slotEdit_->text() == name) return;  // keeps the cursor where the user is typing
  const QSignalBlocker blocker(slotEdit_);
  slotEdit_->setText(name);
  slotEdit_->setCursorPosition(0);  // a name longer than the box shows its beginning
}

// The arrow keys step the value like the arrows of the spin button; each key press is a step
// and its release at once.
bool TTraitRow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != value_ || event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
  const auto direction = key == Qt::Key_Up ? TStepDirection::StepUp : TStepDirection::StepDown;
  context_.Handle(trait_, TStepByKey{trait_, direction});
  return true;
}

}  // namespace ostrogar
