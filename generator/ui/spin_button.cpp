#include "generator/ui/spin_button.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QSpinBox>
#include <QStyleOption>
#include <QTimerEvent>
#include <iterator>

#include "generator/ui/spin_button_accessible.h"

namespace ostrogar {
namespace {

constexpr int kFirstRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 90;

// The larger of the two arrows of the style's own spin box at `widget`'s font. The window holds
// dozens of spin buttons, so the measure is kept for each style and font.
QSize StandardArrowSize(const QWidget* widget) {
  static QHash<QString, QSize> measured;
  const QString key = widget->style()->name() + widget->font().key();
  if (const auto known = measured.constFind(key); known != measured.constEnd()) return *known;
  QSpinBox probe;
  probe.setStyle(widget->style());
  probe.setFont(widget->font());
  QStyleOptionSpinBox option;
  option.initFrom(&probe);
  option.rect = QRect(QPoint(), probe.sizeHint());
  option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
  option.frame = true;
  const QStyle* style = widget->style();
  const QRect up = style->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, &probe);
  const QRect down =
      style->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxDown, &probe);
  const QSize size = up.size().expandedTo(down.size());
  measured.insert(key, size);
  return size;
}

}  // namespace

TSpinButton::TSpinButton(QWidget* parent) : QWidget(parent) {
  // The value box beside it takes the keyboard; the arrows are for the mouse.
  setFocusPolicy(Qt::NoFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  InstallSpinButtonAccessibility();
}

QSize TSpinButton::sizeHint() const {
  return minimumSizeHint();
}

// Two arrows of the style's size, one over the other.
QSize TSpinButton::minimumSizeHint() const {
  const QSize arrow = StandardArrowSize(this);
  return {arrow.width(), 2 * arrow.height()};
}

void TSpinButton::SetArrowsEnabled(bool up, bool down) {
  if (up == upEnabled_ && down == downEnabled_) return;
  upEnabled_ = up;
  downEnabled_ = down;
  update();
}

bool TSpinButton::ArrowEnabled(TArrow arrow) const {
  return arrow == TArrow::Up ? upEnabled_ : downEnabled_;
}

QRect TSpinButton::ArrowRect(TArrow arrow) const {
  const int half = height() / 2;
  if (arrow == TArrow::Up) return {0, 0, width(), half};
  return {0, half, width(), height() - half};
}

// The window holds dozens of these buttons and nearly all of them look alike, while the style
// takes a while over each of its pieces: every look is drawn once and then copied.
void TSpinButton::paintEvent(QPaintEvent*) {
  const qreal ratio = devicePixelRatioF();
  const QString look = LookKey(ratio);
  QPixmap face;
  if (!QPixmapCache::find(look, &face)) {
    face = QPixmap((QSizeF(size()) * ratio).toSize());
    face.setDevicePixelRatio(ratio);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    PaintArrow(painter, TArrow::Up);
    PaintArrow(painter, TArrow::Down);
    painter.end();
    QPixmapCache::insert(look, face);
  }
  QPainter(this).drawPixmap(0, 0, face);
}

// Everything the drawing depends on, packed into a key of the pixmap cache: formatting the
// numbers as text would cost more than drawing.
QString TSpinButton::LookKey(qreal ratio) const {
  QStyleOption widgetState;
  widgetState.initFrom(this);
  const auto state = static_cast<quint32>(widgetState.state);
  const auto palette = static_cast<quint64>(this->palette().cacheKey());
  const char16_t key[] = {
      u'\x2195',  // marks the buttons' keys apart from the other users of the cache
      static_cast<char16_t>(width()),
      static_cast<char16_t>(height()),
      static_cast<char16_t>(qRound(ratio * 100)),
      static_cast<char16_t>(state),
      static_cast<char16_t>(state >> 16),
      static_cast<char16_t>(widgetState.direction),
      static_cast<char16_t>(static_cast<int>(pressed_) * 4 + upEnabled_ * 2 + downEnabled_),
      static_cast<char16_t>(palette),
      static_cast<char16_t>(palette >> 16),
      static_cast<char16_t>(palette >> 32),
      static_cast<char16_t>(palette >> 48),
  };
  // Copied unit by unit: a conversion from UTF-16 would merge lone surrogates.
  return QString(reinterpret_cast<const QChar*>(key), static_cast<qsizetype>(std::size(key)));
}

void TSpinButton::PaintArrow(QPainter& painter, TArrow arrow) {
  QStyleOptionButton button;
  button.initFrom(this);
  button.rect = ArrowRect(arrow);
  button.state |= pressed_ == arrow ? QStyle::State_Sunken : QStyle::State_Raised;
  if (!ArrowEnabled(arrow)) button.state &= ~QStyle::State_Enabled;
  style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &button, &painter, this);

  QStyleOption indicator;
  indicator.initFrom(this);
  indicator.rect = button.rect.adjusted(3, 1, -3, -1);
  if (!ArrowEnabled(arrow)) {
    indicator.state &= ~QStyle::State_Enabled;
    indicator.palette.setCurrentColorGroup(QPalette::Disabled);
  }
  const auto primitive =
      arrow == TArrow::Up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown;
  style()->drawPrimitive(primitive, &indicator, &painter, this);
}

void TSpinButton::Click(TArrow arrow) {
  if (arrow == TArrow::None || !ArrowEnabled(arrow) || pressed_ != TArrow::None) return;
  emit stepRequested(arrow == TArrow::Up);
  emit released();
}

void TSpinButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || pressed_ != TArrow::None) {
    event->ignore();
    return;
  }
  const TArrow arrow =
      ArrowRect(TArrow::Up).contains(event->position().toPoint()) ? TArrow::Up : TArrow::Down;
  emit arrowPressed();
  if (!ArrowEnabled(arrow)) return;
  pressed_ = arrow;
  update();
  repeat_.start(kFirstRepeatDelayMs, this);
  emit stepRequested(pressed_ == TArrow::Up);
}

void TSpinButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || pressed_ == TArrow::None) {
    event->ignore();
    return;
  }
  FinishPress();
}

void TSpinButton::FinishPress() {
  repeat_.stop();
  pressed_ = TArrow::None;
  update();
  emit released();
}

void TSpinButton::timerEvent(QTimerEvent* event) {
  if (event->timerId() != repeat_.timerId()) {
    QWidget::timerEvent(event);
    return;
  }
  // A message box that opened meanwhile takes the release; the press still has to end.
  if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
    FinishPress();
    return;
  }
  repeat_.start(kRepeatIntervalMs, this);
  // Steps while held only repeat while the pointer stays on the arrow that was pressed, and stop
  // at the bound.
  if (ArrowEnabled(pressed_) && ArrowRect(pressed_).contains(mapFromGlobal(QCursor::pos()))) {
    emit stepRequested(pressed_ == TArrow::Up);
  }
}

}  // namespace ostrogar
