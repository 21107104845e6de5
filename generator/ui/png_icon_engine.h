#pragma once

#include <QIconEngine>
#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

// Icons and pictures drawn from PNG renderings of one picture at a few sizes, each file read only
// when a size is first painted. SVG icons would load the SVG library and parse every file at
// start; Qt's own PNG icons decode every file at once.
namespace ostrogar {

struct TRendering {
  QSize size;
  QString file;  // a resource path
};
using TRenderings = std::vector<TRendering>;  // smallest first

// An icon's renderings as scripts/render-icons makes them: :/icons/SIZE/NAME.png.
TRenderings IconRenderings(const QString& name);
// A picture and its twice as sharp NAME@2x.png beside it.
TRenderings PictureRenderings(const QString& plainFile);
// A PNG file's picture, or a null image where it cannot be read.
QImage ReadPng(const QString& file);
// The smallest rendering at least `pixels` wide, so that nothing is enlarged; else the largest.
const TRendering& RenderingFor(const TRenderings& renderings, int pixels);

class TPngIconEngine final : public QIconEngine {
 public:
  explicit TPngIconEngine(TRenderings renderings) : renderings_(std::move(renderings)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QIconEngine* clone() const override { return new TPngIconEngine(renderings_); }
  QString key() const override { return QStringLiteral("TPngIconEngine"); }

 private:
  TRenderings renderings_;
};

}  // namespace ostrogar
