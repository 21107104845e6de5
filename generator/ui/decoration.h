#pragma once

#include <QWidget>

class QSvgRenderer;

// A picture drawn from an SVG resource at whatever size the layout gives it, centred and keeping
// its proportions, on a transparent background.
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
};

}  // namespace ostrogar
