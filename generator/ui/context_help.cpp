/*
 * Catches F1 across the whole application and passes the help context number of the widget
 * receiving the key to the request callback.
 */
#include "generator/ui/context_help.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "generator/ui/widgets.h"

namespace ostrogar {

TContextHelp::TContextHelp(QWidget* window, THelpRequest request)
    : QObject(window), window_(window), request_(std::move(request)) {
  qApp->installEventFilter(this);
}

int TContextHelp::ContextNumberOf(const QWidget* widget) const {
  int number = 0;
  // The nearest ancestor with a number wins, but the loop climbs on to check that the widget lies
  // inside window_; a widget of another top-level window yields 0.
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    const QVariant own = w->property(kHelpContextProperty);
    if (number == 0 && own.isValid()) number = own.toInt();
    if (w == window_) return number;
  }
  return 0;  // a window of its own, like the help window itself
}

bool TContextHelp::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1) return false;
  const int number = ContextNumberOf(qobject_cast<QWidget*>(watched));
  // Returning false lets F1 reach the widget as usual when no topic applies.
  if (number == 0) return false;
  request_(number);
  return true;
}

}  // namespace ostrogar
