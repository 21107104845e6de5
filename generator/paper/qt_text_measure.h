#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <memory>
#include <unordered_map>
#include <vector>

#include "generator/sheet/paper_page.h"

namespace ostrogar {

// The Qt font of a paper font, at its size in points, without hinting: its measures then grow
// with the size alone, and text takes the same room on every device.
QFont PaperQFont(const TPaperFont& font);

// Measures text with Qt's fonts at a fine resolution, in points. Without kerning and hinting a
// line is as wide as the sum of its characters' advances, so each character of each font is
// measured once and a text's width is a sum: laying out a sheet measures a thousand texts.
class TQtTextMeasure final : public ITextMeasure {
 public:
  // Loads the sheet's fonts when they are not loaded yet; throws otv::TUserError without them.
  TQtTextMeasure();
  double Width(std::string_view utf8, const TPaperFont& font) const override;
  TFontMetrics Metrics(const TPaperFont& font) const override;

 private:
  struct TFontMeasures {
    TPaperFont font;
    QFontMetricsF metrics;
    std::unordered_map<char32_t, double> advances;  // in points
  };
  TFontMeasures& MeasuresOf(const TPaperFont& font) const;

  QImage reference_;
  double pointsPerDot_;
  mutable std::vector<std::unique_ptr<TFontMeasures>> fonts_;
};

}  // namespace ostrogar
