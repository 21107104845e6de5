#include "generator/ui/value_box.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QStyle>

#include "generator/ui/value_accessible.h"

namespace ostrogar {

// Digits are all as wide, and a row of them is as wide as one times their number, so measuring
// one spares laying out a text for every box. A line edit keeps a margin of two pixels beside
// its text, inside the frame.
int WidthForDigits(const QLineEdit* box, int characters) {
  const qreal digit = QFontMetricsF(box->font()).horizontalAdvance(QLatin1Char('0'));
  const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
  return qRound(digit * characters) + 2 * frame + 6;
}

void FitToCharacters(QLineEdit* box, int characters) {
  box->setFixedWidth(WidthForDigits(box, characters));
}

TNumberBox::TNumberBox(const QString& objectName, int characters) : characters_(characters) {
  setObjectName(objectName);
  setReadOnly(true);
  setAlignment(Qt::AlignCenter);
  // Reachable by the mouse for copying, but kept out of the Tab order of the editable fields.
  setFocusPolicy(Qt::ClickFocus);
  FitToCharacters(this, characters);
}

// No more room than the digits and the frame, without the margins of an edit that is typed into.
QSize TNumberBox::minimumSizeHint() const {
  const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  return {WidthForDigits(this, characters_), fontMetrics().height() + 2 * frame};
}

TValueBox::TValueBox(const QString& objectName, int characters)
    : TNumberBox(objectName, characters) {
  InstallValueAccessibility();
}

void TValueBox::ShowValue(int value, int least, int most) {
  const bool changed = value != value_ || text().isEmpty();
  value_ = value;
  least_ = least;
  most_ = most;
  setText(QString::number(value));
  if (changed && QAccessible::isActive()) {
    QAccessibleValueChangeEvent event(this, value);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace ostrogar
