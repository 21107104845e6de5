#pragma once

#include <QImage>
#include <QPagedPaintDevice>
#include <cstddef>

#include "generator/sheet/document_layout.h"

// A document on paper with Qt's fonts: laid out for a device's paper, painted on it, or as a
// picture of one page.
namespace ostrogar {

// The paper of the device, with the margins of the sheet or the device's own where they are
// wider.
TPageFormat PageFormatOf(const QPagedPaintDevice& device);

TPaperPages LayOutForPaper(const TPrintDocument& document, const TPageFormat& format = {});

// Lays the document out for the device's paper and paints every page on it. False when the
// device could not be painted on.
bool PrintOnDevice(const TPrintDocument& document, QPagedPaintDevice& device);

// A picture of one page (counted from 0) of the document on A4, white paper, at the given
// resolution; a null image when there is no such page.
QImage PagePicture(const TPrintDocument& document, std::size_t page, double dotsPerInch);
// The same of pages already laid out.
QImage PagePicture(const TPaperPages& pages, std::size_t page, double dotsPerInch);

}  // namespace ostrogar
