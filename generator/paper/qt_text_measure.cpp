#include "generator/paper/qt_text_measure.h"

#include <QString>

namespace ostrogar {
namespace {

// The resolution of the measures, that of the PDF writer.
constexpr int kReferenceDotsPerInch = 1200;
constexpr double kInchesPerMetre = 1 / 0.0254;

}  // namespace

QFont PaperQFont(const TPaperFont& font) {
  QFont qfont(font.face == TTypeface::Mono ? QStringLiteral("Courier New")
                                           : QStringLiteral("Liberation Sans"));
  qfont.setStyleHint(font.face == TTypeface::Mono ? QFont::TypeWriter : QFont::SansSerif);
  qfont.setPointSizeF(font.points);
  qfont.setBold(font.bold);
  qfont.setHintingPreference(QFont::PreferNoHinting);
  qfont.setKerning(false);
  return qfont;
}

TQtTextMeasure::TQtTextMeasure() : reference_(1, 1, QImage::Format_Mono) {
  const int dotsPerMetre = static_cast<int>(kReferenceDotsPerInch * kInchesPerMetre + 0.5);
  reference_.setDotsPerMeterX(dotsPerMetre);
  reference_.setDotsPerMeterY(dotsPerMetre);
}

const QFontMetricsF& TQtTextMeasure::MetricsOf(const TPaperFont& font) const {
  for (const auto& [known, metrics] : metrics_)
    if (known == font) return metrics;
  return metrics_.emplace_back(font, QFontMetricsF(PaperQFont(font), &reference_)).second;
}

double TQtTextMeasure::Width(std::string_view utf8, const TPaperFont& font) const {
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  return MetricsOf(font).horizontalAdvance(text) * 72.0 / reference_.logicalDpiX();
}

TFontMetrics TQtTextMeasure::Metrics(const TPaperFont& font) const {
  const QFontMetricsF& metrics = MetricsOf(font);
  const double scale = 72.0 / reference_.logicalDpiY();
  return {metrics.ascent() * scale, metrics.descent() * scale, metrics.lineSpacing() * scale};
}

}  // namespace ostrogar
