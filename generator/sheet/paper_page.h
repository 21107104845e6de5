#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Pages as the sheet's layouts make them: text at given places and a few kinds of shapes, in
// points (1/72 inch) from the top left corner of the paper. A painter draws them on any device;
// the layouts measure text through a small interface, so that they run without a display.
namespace ostrogar {

constexpr double kPointsPerMillimetre = 72.0 / 25.4;

enum class TTypeface { Sans, Mono };

struct TPaperFont {
  TTypeface face = TTypeface::Sans;
  double points = 9;
  bool bold = false;
  friend bool operator==(const TPaperFont&, const TPaperFont&) = default;
};

struct TFontMetrics {
  double ascent = 0;
  double descent = 0;
  double lineSpacing = 0;  // from one baseline to the next
};

// Measures text as the painter will draw it.
class ITextMeasure {
 public:
  virtual ~ITextMeasure() = default;
  virtual double Width(std::string_view utf8, const TPaperFont& font) const = 0;
  virtual TFontMetrics Metrics(const TPaperFont& font) const = 0;
};

struct TPaperRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  double Right() const { return x + width; }
  double Bottom() const { return y + height; }
};

// Text drawn from the left end of its baseline. A text of the character's own (a name, a value,
// a line of a list) that is broken over several lines, columns or pages is found again by the
// number of the piece of content it shows a part of.
struct TPaperText {
  double x = 0;
  double baseline = 0;
  std::string text;  // UTF-8, one line
  TPaperFont font;
  std::size_t content = 0;  // the piece of content, from 1; 0 for labels, headings and footers
};

// Frame: the outline of a box. Band: the shaded strip of a box's heading. TickBox: a small
// square to tick by hand. Rule: a thin light line along the top of the rectangle.
enum class TShapeKind { Frame, Band, TickBox, Rule };

struct TPaperShape {
  TShapeKind kind = TShapeKind::Frame;
  TPaperRect rect;
};

struct TPaperPage {
  std::vector<TPaperShape> shapes;
  std::vector<TPaperText> texts;
};

// The paper and the margins every layout keeps free.
struct TPageFormat {
  double width = 210 * kPointsPerMillimetre;  // A4
  double height = 297 * kPointsPerMillimetre;
  double margin = 15 * kPointsPerMillimetre;
  TPaperRect Printable() const { return {margin, margin, width - 2 * margin, height - 2 * margin}; }
};

struct TPaperPages {
  TPageFormat format;
  std::vector<TPaperPage> pages;
};

}  // namespace ostrogar
