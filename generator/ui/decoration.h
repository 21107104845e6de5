#pragma once

#include <QPixmap>
#include <QWidget>

class QSvgRenderer;

// A picture drawn from an SVG resource at whatever size the layout gives it, centred and keeping
// its proportions, on a transparent background. The picture is rendered once per size and
// then only copied: rendering the SVG on every paint made each repaint of its page slow.
namespace ostrogar {

class TDecoration final : public QWidget {
  Q_OBJECT

 public:
  explicit TDecoration(const QString& resource, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSvgRenderer* renderer_;
  QPixmap rendered_;  // at the widget's size and the screen's pixel ratio
};

}  // namespace ostrogar
