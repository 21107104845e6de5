#pragma once

#include <QIconEngine>
#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

// Icons and pictures drawn from renderings of one picture at a few sizes, each file read only
// when a size is first painted. SVG icons would load the SVG library and parse every file at
// start; Qt's own PNG icons decode every file at once.
namespace ostrogar {

struct TRendering {
  QSize size;
  QString file;                         // a resource path
  QImage (*read)(const QString& file);  // gives a null image where the file cannot be read
};
using TRenderings = std::vector<TRendering>;  // smallest first

// An icon's renderings as scripts/render-icons makes them: :/icons/SIZE/NAME.png.
TRenderings IconRenderings(const QString& name);
// A picture in raw pixels, NAME.rgba, and its twice as sharp NAME@2x.rgba beside it.
TRenderings PictureRenderings(const QString& plainFile);
// A PNG file's picture, or a null image where it cannot be read.
QImage ReadPng(const QString& file);
// The smallest rendering at least `pixels` wide, so that nothing is enlarged; else the largest.
const TRendering& RenderingFor(const TRenderings& renderings, int pixels);

class TPictureEngine final : public QIconEngine {
 public:
  explicit TPictureEngine(TRenderings renderings) : renderings_(std::move(renderings)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  // The sizes drawn; without them a window icon would be converted at every size up to 256.
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
  QIconEngine* clone() const override { return new TPictureEngine(renderings_); }
  QString key() const override { return QStringLiteral("TPictureEngine"); }

 private:
  TRenderings renderings_;
};

}  // namespace ostrogar
