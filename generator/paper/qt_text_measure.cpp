/*
 * Measures text for the layout in points, using Qt fonts held at 1200 dpi. PaperQFont is the
 * shared way to turn a paper font into a QFont, and painting uses it as well. Each TPaperFont gets
 * one entry holding its QFontMetricsF and a cache of character advances. Width then sums cached
 * advances, and Metrics converts ascent, descent and line spacing from dots to points.
 */
#include "generator/paper/qt_text_measure.h"

#include <QString>

#include "generator/paper/sheet_fonts.h"

namespace ostrogar {
namespace {

// The resolution of the measures, that of the PDF writer.
constexpr int kReferenceDotsPerInch = 1200;
constexpr double kInchesPerMetre = 1 / 0.0254;

}  // namespace

QFont PaperQFont(const TPaperFont& font) {
  QFont qfont(QString::fromLatin1(font.face == TTypeface::Mono ? kMonoFamily : kSansFamily));
  qfont.setStyleHint(font.face == TTypeface::Mono ? QFont::TypeWriter : QFont::SansSerif);
  qfont.setPointSizeF(font.points);
  qfont.setBold(font.bold);
  qfont.setHintingPreference(QFont::PreferNoHinting);
  qfont.setKerning(false);
  return qfont;
}

// The 1×1 image is never drawn on; it only gives QFontMetricsF a device with the reference
// resolution. With about 1200 dpi, pointsPerDot_ is about 72 / 1200 = 0.06.
TQtTextMeasure::TQtTextMeasure() : reference_(1, 1, QImage::Format_Mono) {
  LoadSheetFonts();
  const int dotsPerMetre = static_cast<int>(kReferenceDotsPerInch * kInchesPerMetre + 0.5);
  reference_.setDotsPerMeterX(dotsPerMetre);
  reference_.setDotsPerMeterY(dotsPerMetre);
  pointsPerDot_ = 72.0 / reference_.logicalDpiX();
}

// A linear search, since a sheet uses only a few fonts. Entries live behind unique_ptr so
// references already returned stay valid when the vector grows.
TQtTextMeasure::TFontMeasures& TQtTextMeasure::MeasuresOf(const TPaperFont& font) const {
  for (const std::unique_ptr<TFontMeasures>& known : fonts_)
    if (known->font == font) return *known;
  fonts_.push_back(std::make_unique<TFontMeasures>(
      TFontMeasures{font, QFontMetricsF(PaperQFont(font), &reference_), {}}));
  return *fonts_.back();
}

double TQtTextMeasure::Width(std::string_view utf8, const TPaperFont& font) const {
  TFontMeasures& measures = MeasuresOf(font);
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  double width = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // A surrogate means a character beyond the first plane. The whole string is then measured in
    // one call and the partial sum is dropped.
    if (c.isSurrogate())  // beyond the first plane: measured as a whole, rarely
      return measures.metrics.horizontalAdvance(text) * pointsPerDot_;
    // Advances are cached per UTF-16 unit. try_emplace reports whether this unit is new, so each
    // unit is measured with Qt at most once per font.
    const auto [advance, fresh] = measures.advances.try_emplace(c.unicode(), 0.0);
    if (fresh) advance->second = measures.metrics.horizontalAdvance(c) * pointsPerDot_;
    width += advance->second;
  }
  return width;
}

TFontMetrics TQtTextMeasure::Metrics(const TPaperFont& font) const {
  const QFontMetricsF& metrics = MeasuresOf(font).metrics;
  // Converts Qt's dot measures to points with the same factor as the widths.
  return {metrics.ascent() * pointsPerDot_, metrics.descent() * pointsPerDot_,
          metrics.lineSpacing() * pointsPerDot_};
}

}  // namespace ostrogar
