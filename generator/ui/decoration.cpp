#include "generator/ui/decoration.h"

#include <QPainter>
#include <QSvgRenderer>

namespace ostrogar {

TDecoration::TDecoration(const QString& resource, QWidget* parent)
    : QWidget(parent), renderer_(new QSvgRenderer(resource, this)) {
  setAttribute(Qt::WA_TranslucentBackground);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize TDecoration::sizeHint() const {
  return renderer_->defaultSize();
}

QSize TDecoration::minimumSizeHint() const {
  return renderer_->defaultSize() / 3;
}

void TDecoration::paintEvent(QPaintEvent*) {
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = (QSizeF(size()) * ratio).toSize();
  if (rendered_.size() != pixels || rendered_.devicePixelRatio() != ratio) {
    rendered_ = QPixmap(pixels);
    rendered_.setDevicePixelRatio(ratio);
    rendered_.fill(Qt::transparent);
    QSizeF picture = renderer_->defaultSize();
    picture.scale(size(), Qt::KeepAspectRatio);
    const QRectF area((width() - picture.width()) / 2, (height() - picture.height()) / 2,
                      picture.width(), picture.height());
    QPainter painter(&rendered_);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer_->render(&painter, area);
  }
  QPainter(this).drawPixmap(0, 0, rendered_);
}

}  // namespace ostrogar
