/*
 * Gives Qt's accessibility a tree for each spin button: a grouping interface for the widget itself
 * holding two button interfaces, up at index 0 and down at index 1, that have no widget of their
 * own. The group creates the arrows lazily, registers them in Qt's interface cache and deletes
 * them from it when it is destroyed itself. Each arrow reads its name, place and state from the
 * spin button through a guarded pointer. Its one press action goes to TSpinButton::Click, so a
 * screen reader's press runs the same step and release as a mouse click.
 */
#include "generator/ui/spin_button_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <array>

#include "generator/ui/spin_button.h"

namespace ostrogar {
namespace {

using TArrow = TSpinButton::TArrow;

// One arrow: a button without a widget of its own.
class TArrowAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TArrowAccessible(TSpinButton* spinner, TArrow arrow) : spinner_(spinner), arrow_(arrow) {}

  // The QPointer becomes null when the spin button is destroyed; text, rect, state and doAction
  // check it the same way before touching the widget.
  bool isValid() const override { return !spinner_.isNull(); }
  // No QObject stands behind an arrow: Qt knows it only by the Id the group registered it under.
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(spinner_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessible::Role role() const override { return QAccessible::Button; }

  QString text(QAccessible::Text kind) const override {
    if (!spinner_) return {};
    // The name joins the spin button's own name and the arrow's action, and the description is the
    // spin button's tooltip, the same for both arrows.
    if (kind == QAccessible::Name) {
      const QString action =
          arrow_ == TArrow::Up ? QStringLiteral("zwiększ") : QStringLiteral("zmniejsz");
      return spinner_->accessibleName() + QStringLiteral(", ") + action;
    }
    if (kind == QAccessible::Description) return spinner_->toolTip();
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!spinner_) return {};
    // ArrowRect is in the spin button's coordinates while accessibility wants screen coordinates,
    // so the corner is mapped and the size kept.
    const QRect arrow = spinner_->ArrowRect(arrow_);
    return {spinner_->mapToGlobal(arrow.topLeft()), arrow.size()};
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    // Disabled when the widget is gone, when the whole spin button is disabled, or when its
    // direction is at the bound as SetArrowsEnabled last set it.
    state.disabled = !spinner_ || !spinner_->isEnabled() || !spinner_->ArrowEnabled(arrow_);
    state.invisible = !spinner_ || !spinner_->isVisible();
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    // Only the action interface is offered; any other kind yields null.
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    // Any other action name, or a destroyed spin button, does nothing.
    if (spinner_ && name == pressAction()) spinner_->Click(arrow_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<TSpinButton> spinner_;
  TArrow arrow_;
};

// The arrows are made when first asked for and handed to Qt's cache, which owns them; they go
// with the spin button's own interface.
class TSpinButtonAccessible final : public QAccessibleWidget {
 public:
  explicit TSpinButtonAccessible(TSpinButton* spinner)
      : QAccessibleWidget(spinner, QAccessible::Grouping), spinner_(spinner) {}
  // Removing the arrows from Qt's cache here ties their life to the group's; a new group registers
  // fresh ones on its first child() call.
  ~TSpinButtonAccessible() override {
    for (const QAccessible::Id id : arrows_) {
      if (id) QAccessible::deleteAccessibleInterface(id);
    }
  }

  int childCount() const override { return 2; }
  QAccessibleInterface* child(int index) const override {
    // Indexes outside 0 to 1 give null; the first request for an index creates and registers its
    // arrow, later ones find it by the stored Id.
    if (index < 0 || index > 1) return nullptr;
    QAccessible::Id& id = arrows_[static_cast<std::size_t>(index)];
    if (!id) {
      id = QAccessible::registerAccessibleInterface(
          new TArrowAccessible(spinner_, index == 0 ? TArrow::Up : TArrow::Down));
    }
    return QAccessible::accessibleInterface(id);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < 2; ++i) {
      // Goes through child(i), so the search may itself create arrows not yet asked for.
      if (this->child(i) == child) return i;
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // The screen point is mapped back into the spin button and tried on the up arrow first; a
    // point outside both arrows gives null.
    const QPoint point = spinner_->mapFromGlobal(QPoint(x, y));
    if (spinner_->ArrowRect(TArrow::Up).contains(point)) return child(0);
    if (spinner_->ArrowRect(TArrow::Down).contains(point)) return child(1);
    return nullptr;
  }

 private:
  TSpinButton* spinner_;
  // Zero marks an arrow not yet registered; mutable because the const child() fills it in.
  mutable std::array<QAccessible::Id, 2> arrows_{};
};

// Anything but a TSpinButton gets null, which leaves the object to Qt's other factories.
QAccessibleInterface* SpinButtonInterface(const QString&, QObject* object) {
  if (auto* spinner = qobject_cast<TSpinButton*>(object)) return new TSpinButtonAccessible(spinner);
  return nullptr;
}

}  // namespace

void InstallSpinButtonAccessibility() {
  // The static initialiser runs only on the first call, so repeated calls never add the factory
  // twice.
  static const bool installed = [] {
    QAccessible::installFactory(&SpinButtonInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace ostrogar
