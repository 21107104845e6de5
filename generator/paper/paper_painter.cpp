/*
 * Turns laid-out pages into Qt drawing. PaintPage first draws a page's shapes (bands, frames, tick
 * boxes, rules), then its texts on top, scaling points to device pixels. PaintPages checks every
 * character against the sheet fonts before opening the painter. It then shifts each page so the
 * paper's corner, not the printable area's, is the origin, and feeds the pages to the device one
 * after another.
 */
#include "generator/paper/paper_painter.h"

#include <QPageLayout>

#include "generator/paper/qt_text_measure.h"
#include "generator/paper/sheet_fonts.h"

namespace ostrogar {
namespace {

const QColor kBandColour(226, 226, 226);
const QColor kRuleColour(175, 175, 175);
// Pen widths in points; they are scaled with the page, so lines keep their thickness relative to
// the text.
constexpr double kFrameWidth = 0.8;
constexpr double kBoxWidth = 0.6;
constexpr double kRuleWidth = 0.4;

QRectF DeviceRect(const TPaperRect& rect, double scale) {
  return {rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
}

void PaintShape(QPainter& painter, const TPaperShape& shape, double scale) {
  const QRectF rect = DeviceRect(shape.rect, scale);
  switch (shape.kind) {
    // A band is filled only, with no outline and no change to pen or brush.
    case TShapeKind::Band:
      painter.fillRect(rect, kBandColour);
      return;
    case TShapeKind::Frame:
      painter.setPen(QPen(Qt::black, kFrameWidth * scale));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(rect);
      return;
    case TShapeKind::TickBox:
      painter.setPen(QPen(Qt::black, kBoxWidth * scale));
      painter.setBrush(Qt::white);
      painter.drawRect(rect);
      return;
    // A rule uses only the top edge of its rectangle; its height is ignored.
    case TShapeKind::Rule:
      painter.setPen(QPen(kRuleColour, kRuleWidth * scale));
      painter.drawLine(rect.topLeft(), rect.topRight());
      return;
  }
}

}  // namespace

void PaintPage(QPainter& painter, const TPaperPage& page, double dotsPerPoint) {
  // Saving here and restoring at the end leaves the caller's pen, font, brush and hints as they
  // were.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  for (const TPaperShape& shape : page.shapes)
    PaintShape(painter, shape, dotsPerPoint);
  painter.setPen(Qt::black);
  TPaperFont current{};
  bool fontSet = false;
  for (const TPaperText& text : page.texts) {
    // The font is set only when it differs from the previous text's. fontSet forces the first text
    // to set one, whatever `current` holds.
    if (!fontSet || !(text.font == current)) {
      painter.setFont(PaperQFont(text.font));
      current = text.font;
      fontSet = true;
    }
    // The y coordinate is the text's baseline, which is how QPainter places text at a point.
    painter.drawText(QPointF(text.x * dotsPerPoint, text.baseline * dotsPerPoint),
                     QString::fromUtf8(text.text.data(), static_cast<qsizetype>(text.text.size())));
  }
  painter.restore();
}

bool PaintPages(const TPaperPages& pages, QPagedPaintDevice& device) {
  // Runs before begin(), so an undrawable character throws before the device is touched.
  CheckDrawable(pages);
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const double dotsPerPoint = device.logicalDpiX() / 72.0;
  // The painter starts at the corner of the area the device paints; the pages are drawn from
  // the paper's corner.
  const QPointF paintCorner = device.pageLayout().paintRectPoints().topLeft();
  for (std::size_t i = 0; i < pages.pages.size(); ++i) {
    // A new device page is requested only between pages, not before the first. A refusal stops
    // painting and reports false without calling end().
    if (i > 0 && !device.newPage()) return false;
    painter.resetTransform();
    // The painter's origin is the printable area's corner, so translating back by it puts (0,0) at
    // the paper's corner. With the area at (20, 20) points and 1200 dpi, the shift is about −333
    // pixels on each axis.
    painter.translate(-paintCorner * dotsPerPoint);
    PaintPage(painter, pages.pages[i], dotsPerPoint);
  }
  return painter.end();
}

}  // namespace ostrogar
