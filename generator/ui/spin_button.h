#pragma once

#include <QBasicTimer>
#include <QWidget>

// The small up/down arrow pair beside a value box, each arrow at least as large as those of the
// style's own spin box at the current font. A press on an arrow asks for one step at once and,
// while the button is held, for further steps; letting go of the mouse button reports the
// release once, after all the steps of that press. An arrow whose direction is at the trait's
// bound is drawn disabled and takes no press. A screen reader sees the two arrows as buttons
// named after the spin button's accessible name, "Kondycja": "Kondycja, zwiększ" and
// "Kondycja, zmniejsz", which it can press.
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

  enum class TArrow { None, Up, Down };
  QRect ArrowRect(TArrow arrow) const;
  bool ArrowEnabled(TArrow arrow) const;
  // One step and its release, as a click on the arrow does.
  void Click(TArrow arrow);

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
  QString LookKey(qreal ratio) const;
  void PaintArrow(QPainter& painter, TArrow arrow);
  void FinishPress();

  TArrow pressed_ = TArrow::None;
  QBasicTimer repeat_;
  bool upEnabled_ = true;
  bool downEnabled_ = true;
};

}  // namespace ostrogar
