#pragma once

#include <QBasicTimer>
#include <QWidget>

// The small up/down arrow pair beside a value box. A press on an arrow asks for one step at once
// and, while the button is held, for further steps; letting go of the mouse button reports the
// release once, after all the steps of that press. An arrow whose direction is at the trait's
// bound is drawn disabled and takes no press.
namespace ostrogar {

class TSpinButton final : public QWidget {
  Q_OBJECT

 public:
  explicit TSpinButton(QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  void SetArrowsEnabled(bool up, bool down);
  bool UpEnabled() const { return upEnabled_; }
  bool DownEnabled() const { return downEnabled_; }

 signals:
  void arrowPressed();  // any press on the arrows, also on a disabled one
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
  QString LookKey(qreal ratio) const;
  void PaintArrow(QPainter& painter, TArrow arrow);
  void FinishPress();
  bool ArrowEnabled(TArrow arrow) const;

  TArrow pressed_ = TArrow::None;
  QBasicTimer repeat_;
  bool upEnabled_ = true;
  bool downEnabled_ = true;
};

}  // namespace ostrogar
