#include "generator/ui/one_history.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <memory>

namespace ostrogar {
namespace {

// The box's own menu, as the box would show it at `where` (in its own coordinates).
std::unique_ptr<QMenu> StandardMenu(QWidget* box, QPoint where) {
  if (auto* line = qobject_cast<QLineEdit*>(box))
    return std::unique_ptr<QMenu>(line->createStandardContextMenu());
  if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
    return std::unique_ptr<QMenu>(plain->createStandardContextMenu(where));
  if (auto* rich = qobject_cast<QTextEdit*>(box))
    return std::unique_ptr<QMenu>(rich->createStandardContextMenu(where));
  return nullptr;
}

// The text box a scroll area's viewport stands for: it gets the box's mouse events.
QWidget* BoxOf(QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
      qobject_cast<QTextEdit*>(widget))
    return widget;
  QWidget* parent = widget->parentWidget();
  if (parent && (qobject_cast<QPlainTextEdit*>(parent) || qobject_cast<QTextEdit*>(parent)) &&
      static_cast<QAbstractScrollArea*>(parent)->viewport() == widget)
    return parent;
  return nullptr;
}

// An item of a box's own menu: by the name newer Qt gives it, else by its caption, which is
// Qt's own text in the user's language followed by its key.
bool IsOwnItem(const QAction* item, const char* context, const char* caption, const char* name) {
  if (item->objectName() == QLatin1String(name)) return true;
  return item->text().section(u'\t', 0, 0) == QCoreApplication::translate(context, caption);
}

}  // namespace

TOneHistory::TOneHistory(QWidget* window, QAction* undo, QAction* redo)
    : QObject(window), window_(window), undo_(undo), redo_(redo) {
  qApp->installEventFilter(this);
}

bool TOneHistory::IsTextBoxOfWindow(QObject* object) const {
  const QWidget* box = BoxOf(object);
  return box && box->window() == window_;
}

bool TOneHistory::IsHistoryKey(QEvent* event) const {
  const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
  for (const QAction* action : {undo_, redo_}) {
    if (action->shortcuts().contains(pressed)) return true;
  }
  return false;
}

// A shortcut the focused box does not claim goes to the window, and so to its history.
bool TOneHistory::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && IsTextBoxOfWindow(watched) &&
      IsHistoryKey(event)) {
    event->ignore();
    return true;
  }
  if (event->type() == QEvent::ContextMenu && IsTextBoxOfWindow(watched)) {
    auto* menuEvent = static_cast<QContextMenuEvent*>(event);
    QWidget* box = BoxOf(watched);
    ShowContextMenu(box, box->mapFromGlobal(menuEvent->globalPos()));
    return true;
  }
  return false;
}

// The box's own undo and redo give way to the window's.
void TOneHistory::ShowContextMenu(QWidget* box, QPoint where) {
  const std::unique_ptr<QMenu> menu = StandardMenu(box, where);
  if (!menu) return;
  const char* context = qobject_cast<QLineEdit*>(box) ? "QLineEdit" : "QWidgetTextControl";
  for (QAction* own : menu->actions()) {
    QAction* program = IsOwnItem(own, context, "&Undo", "edit-undo")   ? undo_
                       : IsOwnItem(own, context, "&Redo", "edit-redo") ? redo_
                                                                       : nullptr;
    if (!program) continue;
    menu->insertAction(own, program);
    menu->removeAction(own);
  }
  menu->setObjectName(QStringLiteral("MenuPolaTekstu"));
  menu->exec(box->mapToGlobal(where));
}

}  // namespace ostrogar
