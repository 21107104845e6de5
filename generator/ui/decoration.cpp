#include "generator/ui/decoration.h"

#include <QPainter>
#include <utility>

#include "generator/ui/picture_engine.h"

namespace ostrogar {

TDecoration::TDecoration(const QString& picture, QWidget* parent) : QWidget(parent) {
  TRenderings renderings = PictureRenderings(picture);
  // The first rendering sets the natural size, so PictureRenderings must return at least one. The
  // minimum is a third of it: a natural 90×60 can shrink to 30×20.
  natural_ = renderings.front().size;
  picture_ = QIcon(new TPictureEngine(std::move(renderings)));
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
  QPainter painter(this);
  picture_.paint(&painter, rect());
}

}  // namespace ostrogar
