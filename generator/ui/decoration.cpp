#include "generator/ui/decoration.h"

#include <QPainter>

namespace ostrogar {

TDecoration::TDecoration(const QString& picture, QWidget* parent)
    : QWidget(parent), renderings_(PictureRenderings(picture)) {
  setAttribute(Qt::WA_TranslucentBackground);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize TDecoration::sizeHint() const {
  return renderings_.front().size;
}

QSize TDecoration::minimumSizeHint() const {
  return renderings_.front().size / 3;
}

void TDecoration::paintEvent(QPaintEvent*) {
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = (QSizeF(size()) * ratio).toSize();
  if (rendered_.size() != pixels || rendered_.devicePixelRatio() != ratio) {
    const QSize picture = renderings_.front().size.scaled(pixels, Qt::KeepAspectRatio);
    const TRendering& rendering = RenderingFor(renderings_, picture.width());
    const QImage source = rendering.read(rendering.file);
    rendered_ = QPixmap(pixels);
    rendered_.fill(Qt::transparent);
    QPainter painter(&rendered_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect area((pixels.width() - picture.width()) / 2,
                     (pixels.height() - picture.height()) / 2, picture.width(), picture.height());
    painter.drawImage(area, source);
    rendered_.setDevicePixelRatio(ratio);
  }
  QPainter(this).drawPixmap(0, 0, rendered_);
}

}  // namespace ostrogar
