/*
 * An icon engine for square PNG icons. pixmap reduces the requested size to one square side, picks
 * the smallest rendered size at least that large and loads it from the resources. It scales the
 * result when the sizes differ, applies the style's look for modes other than normal, and caches
 * it under the icon's name, side and mode. paint asks for device pixels and draws the result over
 * the rect.
 */
#include "generator/ui/png_icon_engine.h"

#include <QApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <array>

namespace ostrogar {
namespace {

// The sizes scripts/render-icons renders, smallest first.
constexpr std::array kRenderedSizes{16, 24, 32, 48, 64};

// The smallest rendering at least `side` pixels wide, else the largest.
int RenderingFor(int side) {
  // Side 20 gives 24; side 100 finds none at least as large and falls back to 64.
  const auto found = std::find_if(kRenderedSizes.begin(), kRenderedSizes.end(),
                                  [side](int rendered) { return rendered >= side; });
  return found == kRenderedSizes.end() ? kRenderedSizes.back() : *found;
}

}  // namespace

QPixmap TPngIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) {
  // The smaller side of the request, at least 1, so an empty request still gives a valid key and
  // rendering.
  const int side = std::max(1, std::min(size.width(), size.height()));
  const QString cacheKey =
      QStringLiteral("ostrogar-icon/%1/%2/%3").arg(name_).arg(side).arg(static_cast<int>(mode));
  QPixmap picture;
  if (QPixmapCache::find(cacheKey, &picture)) return picture;
  const int rendering = RenderingFor(side);
  picture = QPixmap(QStringLiteral(":/icons/%1/%2.png").arg(rendering).arg(name_), "PNG");
  // Side 20 shrinks the 24-pixel rendering; an exact match is used as read.
  if (rendering != side)
    picture = picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  if (mode != QIcon::Normal) {
    QStyleOption option;
    option.palette = QApplication::palette();
    picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
  }
  QPixmapCache::insert(cacheKey, picture);
  return picture;
}

void TPngIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                           QIcon::State state) {
  const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
  QPixmap picture = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
  picture.setDevicePixelRatio(ratio);
  // With the device pixel ratio set, the device-pixel pixmap covers rect at its logical size.
  painter->drawPixmap(rect, picture);
}

// Every picture is square and drawn at any size asked for.
QSize TPngIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
  // A 32 by 20 request gives 20 by 20.
  const int side = std::min(size.width(), size.height());
  return {side, side};
}

}  // namespace ostrogar
