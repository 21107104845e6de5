/*
 * Supplies icons whose renderings are read lazily. IconRenderings and PictureRenderings list the
 * files of one picture, smallest first. TPictureEngine asks RenderingFor for the smallest one at
 * least as wide as the pixels needed and reads it through that rendering's read function. It then
 * scales to the exact size, takes disabled or active looks from the style, and caches the result
 * in QPixmapCache keyed by the first file, size and mode.
 */
#include "generator/ui/picture_engine.h"

#include <QApplication>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <array>

#include "generator/ui/raw_picture.h"

namespace ostrogar {
namespace {

// The sizes scripts/render-icons renders, smallest first.
constexpr std::array kRenderedSizes{16, 24, 32, 48, 64};

// Qt would first offer a file of a named format to every image plugin, loading them all and the
// SVG library with them. PNG is built in.
void ReadAsPng(QImageReader& reader) {
  // A fixed format with detection off sends the file straight to the PNG handler.
  reader.setFormat("png");
  reader.setAutoDetectImageFormat(false);
}

}  // namespace

QImage ReadPng(const QString& file) {
  QImageReader reader(file);
  ReadAsPng(reader);
  return reader.read();
}

TRenderings IconRenderings(const QString& name) {
  TRenderings renderings;
  renderings.reserve(kRenderedSizes.size());
  for (int side : kRenderedSizes) {
    // For example, name "save" at side 24 gives ":/icons/24/save.png".
    renderings.push_back(
        {{side, side}, QStringLiteral(":/icons/%1/%2.png").arg(side).arg(name), &ReadPng});
  }
  return renderings;
}

// Only the plain picture's header is read here.
TRenderings PictureRenderings(const QString& plainFile) {
  // The size comes from the file's header, so no pixels are read until painting.
  const QSize natural = RawResourceSize(plainFile);
  QString sharpFile = plainFile;
  sharpFile.insert(sharpFile.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
  // The sharp rendering claims twice the natural size, so RenderingFor picks it only where more
  // than the natural width is needed.
  return {{natural, plainFile, &ReadRawResource}, {natural * 2, sharpFile, &ReadRawResource}};
}

const TRendering& RenderingFor(const TRenderings& renderings, int pixels) {
  // With widths 16, 24, 32, 48, 64 and pixels 40, the first width at least 40 is 48; with 100 none
  // qualifies and the last, 64, is used. The list must not be empty, since back() is taken.
  const auto found =
      std::find_if(renderings.begin(), renderings.end(),
                   [pixels](const TRendering& r) { return r.size.width() >= pixels; });
  return found == renderings.end() ? renderings.back() : *found;
}

QPixmap TPictureEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
  const QSize drawn = actualSize(size, mode, state);
  // An empty size means there is nothing to draw, so nothing is read or cached.
  if (drawn.isEmpty()) return {};
  // The first file tells pictures apart, while size and mode tell their pixmaps apart. State is
  // ignored when drawing, so it is left out.
  const QString cacheKey = QStringLiteral("ostrogar-icon/%1/%2x%3/%4")
                               .arg(renderings_.front().file)
                               .arg(drawn.width())
                               .arg(drawn.height())
                               .arg(static_cast<int>(mode));
  QPixmap picture;
  if (QPixmapCache::find(cacheKey, &picture)) return picture;
  const TRendering& rendering = RenderingFor(renderings_, drawn.width());
  picture = QPixmap::fromImage(rendering.read(rendering.file));
  // Ignoring the aspect ratio is harmless here, because drawn already keeps the picture's
  // proportions.
  if (!picture.isNull() && picture.size() != drawn)
    picture = picture.scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // Disabled, active and selected looks are derived from the normal pixmap by the current style.
  if (mode != QIcon::Normal) {
    QStyleOption option;
    option.palette = QApplication::palette();
    picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
  }
  QPixmapCache::insert(cacheKey, picture);
  return picture;
}

void TPictureEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                           QIcon::State state) {
  // Works in device pixels: a 32 by 32 rect at ratio 1.5 asks for a 48 by 48 pixmap.
  const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
  QPixmap picture = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
  picture.setDevicePixelRatio(ratio);
  // The size is taken back in logical pixels and the picture is centred, since keeping proportions
  // may leave it smaller than rect on one side.
  const QSize shown = (QSizeF(picture.size()) / ratio).toSize();
  painter->drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, shown, rect), picture);
}

// Every picture is drawn at any size asked for, keeping its proportions.
QSize TPictureEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
  const QSize natural = renderings_.front().size;
  // For example, a 100 by 50 picture asked for 32 by 32 is drawn at 32 by 16.
  if (natural.isEmpty() || size.isEmpty()) return {};
  return natural.scaled(size, Qt::KeepAspectRatio);
}

QList<QSize> TPictureEngine::availableSizes(QIcon::Mode, QIcon::State) {
  QList<QSize> sizes;
  sizes.reserve(static_cast<qsizetype>(renderings_.size()));
  for (const TRendering& rendering : renderings_)
    sizes.append(rendering.size);
  return sizes;
}

}  // namespace ostrogar
