#include "generator/ui/decoration.h"

#include <QImageReader>
#include <QPainter>

namespace ostrogar {

TDecoration::TDecoration(const QString& picture, QWidget* parent)
    : QWidget(parent), picture_(picture), natural_(QImageReader(picture).size()) {
  setAttribute(Qt::WA_TranslucentBackground);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize TDecoration::sizeHint() const {
  return natural_;
}

QSize TDecoration::minimumSizeHint() const {
  return natural_ / 3;
}

void TDecoration::paintEvent(QPaintEvent*) {
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = (QSizeF(size()) * ratio).toSize();
  if (rendered_.size() != pixels || rendered_.devicePixelRatio() != ratio) {
    QSize picture = natural_.scaled(pixels, Qt::KeepAspectRatio);
    const bool sharp = picture.width() > natural_.width();
    QString file = picture_;
    if (sharp) file.replace(QStringLiteral(".png"), QStringLiteral("@2x.png"));
    const QImage source(file, "PNG");
    rendered_ = QPixmap(pixels);
    rendered_.fill(Qt::transparent);
    QPainter painter(&rendered_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect area((pixels.width() - picture.width()) / 2,
                     (pixels.height() - picture.height()) / 2, picture.width(),
                     picture.height());
    painter.drawImage(area, source);
    rendered_.setDevicePixelRatio(ratio);
  }
  QPainter(this).drawPixmap(0, 0, rendered_);
}

}  // namespace ostrogar
