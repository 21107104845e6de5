#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

#include "generator/ui/picture_engine.h"

// A picture drawn at whatever size the layout gives it, centred and keeping its proportions, on
// a transparent background. It comes in raw pixels and twice as sharp (PictureRenderings); the
// one that fits is scaled once per size, and then only copied.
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
  TRenderings renderings_;
  QPixmap rendered_;  // at the widget's size and the screen's pixel ratio
};

}  // namespace ostrogar
