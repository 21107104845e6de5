#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <vector>

#include "generator/sheet/paper_page.h"

namespace ostrogar {

// The Qt font of a paper font, at its size in points, without hinting: its measures then grow
// with the size alone, and text takes the same room on every device.
QFont PaperQFont(const TPaperFont& font);

// Measures text with Qt's fonts at a fine resolution, in points. The measures of each font are
// made once.
class TQtTextMeasure final : public ITextMeasure {
 public:
  TQtTextMeasure();
  double Width(std::string_view utf8, const TPaperFont& font) const override;
  TFontMetrics Metrics(const TPaperFont& font) const override;

 private:
  const QFontMetricsF& MetricsOf(const TPaperFont& font) const;

  QImage reference_;
  mutable std::vector<std::pair<TPaperFont, QFontMetricsF>> metrics_;
};

}  // namespace ostrogar
