#pragma once

#include <QPagedPaintDevice>
#include <QPainter>

#include "generator/sheet/paper_page.h"

namespace ostrogar {

// Draws one page; the painter's origin is the paper's top left corner and one point is
// `dotsPerPoint` of the device's pixels. Text stays text: a PDF keeps it searchable.
void PaintPage(QPainter& painter, const TPaperPage& page, double dotsPerPoint);

// Draws every page on the device, one device page each, from the paper's corner whatever the
// device's own margins. False when the device could not be painted on; throws otv::TUserError,
// before anything is painted, when a character cannot be drawn in its font.
bool PaintPages(const TPaperPages& pages, QPagedPaintDevice& device);

}  // namespace ostrogar
