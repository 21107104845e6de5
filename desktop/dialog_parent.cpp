#include "desktop/dialog_parent.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace otv {
namespace {

// Watches the moves and resizes of top-level windows for the whole application; the test of the
// event's type comes first, so other events pass at no cost.
class TDialogFollower final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      // Qt's own placement guesses the frame; this one measures it once it is known.
      auto* dialog = qobject_cast<QDialog*>(watched);
      if (dialog && dialog->isWindow() && dialog->parentWidget())
        CentreOver(dialog, dialog->parentWidget()->window());
      return false;
    }
    if (event->type() != QEvent::Move && event->type() != QEvent::Resize) return false;
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !window->isWindow() || qobject_cast<QDialog*>(window)) return false;
    for (QDialog* dialog : window->findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
      if (dialog->isVisible() && dialog->isWindow()) CentreOver(dialog, window);
    }
    return false;
  }
};

}  // namespace

QWidget* DialogParent() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->windowType() == Qt::Window) return window;
  }
  return nullptr;
}

bool IsInFrontWithoutDialog(const QWidget* window) {
  return window->isActiveWindow() && QApplication::activeModalWidget() == nullptr &&
         QApplication::activePopupWidget() == nullptr;
}

void KeepDialogsCentred(QApplication& application) {
  application.installEventFilter(new TDialogFollower(&application));
}

void CentreOver(QWidget* dialog, const QWidget* parent) {
  const QRect frame = dialog->frameGeometry();
  QRect placed(QPoint(), frame.size());
  placed.moveCenter(parent->frameGeometry().center());
  if (const QScreen* screen = parent->screen()) {
    const QRect room = screen->availableGeometry();
    placed.moveLeft(std::max(room.left(), std::min(placed.left(), room.right() - placed.width())));
    placed.moveTop(std::max(room.top(), std::min(placed.top(), room.bottom() - placed.height())));
  }
  if (placed.topLeft() != frame.topLeft()) dialog->move(placed.topLeft());
}

}  // namespace otv
