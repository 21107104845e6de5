/*
 * Gives screen readers a trimmed view of flagged drop-down lists. A factory registered once per
 * process hands out `TTrimmedComboAccessible` only for boxes carrying the property, and each row
 * of a flagged box gets its trimmed text in `Qt::AccessibleTextRole`, now and whenever rows are
 * inserted.
 */
#include "desktop/trimmed_combo_accessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

namespace otv {
namespace {

constexpr char kTrimmedProperty[] = "otvTrimmedForReaders";

// What Qt's own interface of a drop-down list offers: its list as the one child, and the action
// that opens it; only the texts lose their padding.
class TTrimmedComboAccessible final : public QAccessibleWidget {
 public:
  explicit TTrimmedComboAccessible(QComboBox* box)
      : QAccessibleWidget(box, QAccessible::ComboBox), box_(box) {}

  QString text(QAccessible::Text kind) const override {
    // The value always comes trimmed, and so does the name when no accessible name was set; other
    // kinds come from the base.
    if (kind == QAccessible::Value ||
        (kind == QAccessible::Name && box_->accessibleName().isEmpty()))
      return box_->currentText().trimmed();
    return QAccessibleWidget::text(kind);
  }

  // The one child is the popup's view.
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(box_->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Anything else, null included, is not a child.
    return child && child->object() == box_->view() ? 0 : -1;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    // Expanded exactly while the popup's view is visible.
    state.expanded = box_->view()->isVisible();
    return state;
  }

  QStringList actionNames() const override {
    // The two actions come first, then those of the base.
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (name == showMenuAction() || name == pressAction()) {
      // Either action toggles the popup: it closes an open one and opens a closed one.
      if (box_->view()->isVisible()) {
        box_->hidePopup();
      } else {
        box_->showPopup();
      }
      return;
    }
    QAccessibleWidget::doAction(name);
  }

 private:
  QComboBox* box_;
};

QAccessibleInterface* TrimmedComboInterface(const QString&, QObject* object) {
  auto* box = qobject_cast<QComboBox*>(object);
  // Null for any other object lets Qt give it its usual interface.
  if (!box || !box->property(kTrimmedProperty).toBool()) return nullptr;
  return new TTrimmedComboAccessible(box);
}

// Each entry of the list as its item's accessible text.
void TrimEntries(QComboBox* box, int first, int last) {
  // The range is inclusive; for an empty box `count() - 1` is -1 and nothing is done.
  for (int row = first; row <= last; ++row)
    box->setItemData(row, box->itemText(row).trimmed(), Qt::AccessibleTextRole);
}

}  // namespace

void ShowTrimmedToReaders(QComboBox* box) {
  // A static's initialiser runs once, so the factory is installed on the first call only.
  static const bool installed = [] {
    QAccessible::installFactory(&TrimmedComboInterface);
    return true;
  }();
  (void)installed;
  box->setProperty(kTrimmedProperty, true);
  // Rows added later are trimmed too; the box as context ends the connection with it.
  QObject::connect(
      box->model(), &QAbstractItemModel::rowsInserted, box,
      [box](const QModelIndex&, int first, int last) { TrimEntries(box, first, last); });
  // The rows present now.
  TrimEntries(box, 0, box->count() - 1);
}

}  // namespace otv
