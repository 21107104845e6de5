#pragma once

#include <QIcon>
#include <QSize>
#include <QString>
#include <QWidget>

// A picture drawn at whatever size the layout gives it, centred and keeping its proportions, on
// a transparent background. It comes in raw pixels and twice as sharp (PictureRenderings), and
// is drawn by the picture engine, which scales the rendering that fits once per size.
namespace ostrogar {

class TDecoration final : public QWidget {
  Q_OBJECT

 public:
  explicit TDecoration(const QString& picture, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSize natural_;
  QIcon picture_;
};

}  // namespace ostrogar
