/*
 * Registers a factory, once per process on the first call, that gives widgets flagged by a
 * property the Window role; all other objects get null and so Qt's usual interface.
 */
#include "desktop/window_accessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace otv {
namespace {

constexpr char kWindowProperty[] = "otvWindowForReaders";

QAccessibleInterface* WindowInterface(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  // The property is set by `ShowAsWindowToReaders` only.
  if (!widget || !widget->property(kWindowProperty).toBool()) return nullptr;
  return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void ShowAsWindowToReaders(QWidget* window) {
  static const bool installed = [] {
    QAccessible::installFactory(&WindowInterface);
    return true;
  }();
  (void)installed;
  window->setProperty(kWindowProperty, true);
}

}  // namespace otv
