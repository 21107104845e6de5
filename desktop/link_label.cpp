/*
 * Makes a label look like a link and reports activation through `clicked()`, from the mouse or the
 * keyboard.
 */
#include "desktop/link_label.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace otv {

TLinkLabel::TLinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
  QPalette blue = palette();
  blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
  setPalette(blue);
  setCursor(Qt::PointingHandCursor);
  // Tab reaches the label but a mouse click does not focus it.
  setFocusPolicy(Qt::TabFocus);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A release outside the label cancels the click, as on a button; other buttons and such releases
  // go on to QLabel.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
    return;
  }
  QLabel::mouseReleaseEvent(event);
}

void TLinkLabel::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // Enter is the keypad's key; every other key goes on to QLabel.
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
    emit clicked();
    return;
  }
  QLabel::keyPressEvent(event);
}

}  // namespace otv
