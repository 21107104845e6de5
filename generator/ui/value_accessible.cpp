/*
 * Exposes the read-only value boxes of rated values as spin boxes and the choice sliders as
 * sliders, each with a value interface. The shared base answers value-interface queries and fixes
 * the step at 1, while each subclass reads value, least and most from its own widget. A value a
 * screen reader sets on a box is not written into it but raised as the box's valueRequested
 * signal, which a trait row turns into steps; a slider takes it through setValue.
 */
#include "generator/ui/value_accessible.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

#include "generator/ui/choice_slider.h"
#include "generator/ui/value_box.h"

namespace ostrogar {
namespace {

// The parts both share: a widget's interface that is also a value interface.
class TValueAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  TValueAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    // Every other interface kind falls back to the widget's own, so names, state and actions still
    // work.
    return QAccessibleWidget::interface_cast(type);
  }
  QVariant minimumStepSize() const override { return 1; }
};

class TValueBoxAccessible final : public TValueAccessible {
 public:
  explicit TValueBoxAccessible(TValueBox* box)
      : TValueAccessible(box, QAccessible::SpinBox), box_(box) {}

  QString text(QAccessible::Text kind) const override {
    // The spoken value is the box's text as shown rather than the bare integer; other text kinds
    // come from the widget.
    if (kind == QAccessible::Value) return box_->text();
    return TValueAccessible::text(kind);
  }
  QVariant currentValue() const override { return box_->Value(); }
  // Nothing is applied here; whatever handles valueRequested decides how far the value actually
  // moves.
  void setCurrentValue(const QVariant& value) override { emit box_->valueRequested(value.toInt()); }
  QVariant maximumValue() const override { return box_->Most(); }
  QVariant minimumValue() const override { return box_->Least(); }

 private:
  TValueBox* box_;
};

class TChoiceSliderAccessible final : public TValueAccessible {
 public:
  explicit TChoiceSliderAccessible(TChoiceSlider* slider)
      : TValueAccessible(slider, QAccessible::Slider), slider_(slider) {}

  QString text(QAccessible::Text kind) const override {
    // A slider speaks its choice through SpokenValue instead of its position number.
    if (kind == QAccessible::Value) return slider_->SpokenValue();
    return TValueAccessible::text(kind);
  }
  QVariant currentValue() const override { return slider_->value(); }
  void setCurrentValue(const QVariant& value) override { slider_->setValue(value.toInt()); }
  QVariant maximumValue() const override { return slider_->maximum(); }
  QVariant minimumValue() const override { return slider_->minimum(); }

 private:
  TChoiceSlider* slider_;
};

QAccessibleInterface* ValueInterface(const QString&, QObject* object) {
  // Anything that is neither control gets null, leaving it to Qt's other factories.
  if (auto* box = qobject_cast<TValueBox*>(object)) return new TValueBoxAccessible(box);
  if (auto* slider = qobject_cast<TChoiceSlider*>(object))
    return new TChoiceSliderAccessible(slider);
  return nullptr;
}

}  // namespace

void InstallValueAccessibility() {
  // The static initialiser runs only on the first call, so repeated calls never add the factory
  // twice.
  static const bool installed = [] {
    QAccessible::installFactory(&ValueInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace ostrogar
