#pragma once

#include <string_view>

#include "generator/sheet/paper_page.h"

namespace ostrogar::testing {

// Measures text as if every character had the same width: half the size in points (the
// fixed-pitch face 0.6 of it), a tenth more in bold. Lines are 1.2 times the size apart.
class TFixedMeasure final : public ITextMeasure {
 public:
  static double Advance(const TPaperFont& font) {
    return font.points * (font.face == TTypeface::Mono ? 0.6 : 0.5) * (font.bold ? 1.1 : 1.0);
  }
  static double Characters(std::string_view utf8) {
    double count = 0;
    for (const char c : utf8)
      count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
  }
  double Width(std::string_view utf8, const TPaperFont& font) const override {
    return Characters(utf8) * Advance(font);
  }
  TFontMetrics Metrics(const TPaperFont& font) const override {
    return {0.8 * font.points, 0.2 * font.points, 1.2 * font.points};
  }
};

}  // namespace ostrogar::testing
