/*
 * Joins the Qt side to the layout code. PageFormatOf reads a paged device's paper into a
 * TPageFormat. LayOutForPaper lays a document out, measuring text with Qt's fonts. PrintOnDevice
 * and PagePicture then paint those pages on a device or into an image.
 */
#include "generator/paper/paper_output.h"

#include <QPageLayout>
#include <QPainter>
#include <algorithm>

#include "generator/paper/paper_painter.h"
#include "generator/paper/qt_text_measure.h"

namespace ostrogar {

TPageFormat PageFormatOf(const QPagedPaintDevice& device) {
  const QPageLayout layout = device.pageLayout();
  const QSizeF paper = layout.pageSize().size(QPageSize::Point);
  const bool landscape = layout.orientation() == QPageLayout::Landscape;
  TPageFormat format;
  // The layout is always portrait-shaped in points, so landscape paper swaps its two sides.
  format.width = landscape ? paper.height() : paper.width();
  format.height = landscape ? paper.width() : paper.height();
  const QMarginsF least = layout.minimumMargins();
  // The margin becomes the largest of the format's own margin and the device's four minimum
  // margins. A single wide edge therefore widens all four margins.
  format.margin =
      std::max({format.margin, least.left(), least.top(), least.right(), least.bottom()});
  return format;
}

TPaperPages LayOutForPaper(const TPrintDocument& document, const TPageFormat& format) {
  const TQtTextMeasure measure;
  return LayOutDocument(document, measure, format);
}

bool PrintOnDevice(const TPrintDocument& document, QPagedPaintDevice& device) {
  return PaintPages(LayOutForPaper(document, PageFormatOf(device)), device);
}

QImage PagePicture(const TPrintDocument& document, std::size_t page, double dotsPerInch) {
  // Uses the default TPageFormat, not any device's paper.
  return PagePicture(LayOutForPaper(document), page, dotsPerInch);
}

QImage PagePicture(const TPaperPages& pages, std::size_t page, double dotsPerInch) {
  if (page >= pages.pages.size()) return {};
  // Layout units are points, 72 per inch. At 144 dpi that is 2 pixels per point, so a 600-point
  // width becomes 1200 pixels; the + 0.5 rounds to nearest.
  const double scale = dotsPerInch / 72.0;
  QImage image(static_cast<int>(pages.format.width * scale + 0.5),
               static_cast<int>(pages.format.height * scale + 0.5), QImage::Format_RGB32);
  // There are 0.0254 metres to an inch, so 300 dpi gives 11811 dots per metre.
  const int dotsPerMetre = static_cast<int>(dotsPerInch / 0.0254 + 0.5);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing);
  PaintPage(painter, pages.pages[page], scale);
  return image;
}

}  // namespace ostrogar
