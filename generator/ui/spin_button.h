#pragma once

#include <QBasicTimer>
#include <QWidget>

// The small up/down arrow pair beside a value box. A press on an arrow asks for one step at once
// and, while the button is held, for further steps; letting go of the mouse button reports the
// release once, after all the steps of that press.
namespace ostrogar {

class TSpinButton final : public QWidget {
  Q_OBJECT

 public:
  explicit TSpinButton(QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void stepRequested(bool up);
  void released();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  enum class TArrow { None, Up, Down };

  QRect ArrowRect(TArrow arrow) const;
  void PaintArrow(QPainter& painter, TArrow arrow);
  void FinishPress();

  TArrow pressed_ = TArrow::None;
  QBasicTimer repeat_;
};

}  // namespace ostrogar
