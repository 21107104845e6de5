#include "generator/sheet/text_pages.h"

#include <algorithm>

#include "generator/sheet/paper_text.h"

namespace ostrogar {
namespace {

struct TPiece {
  std::string text;
  TPaperFont font;
};

// One line as printed: a line of the sheet, or a part of one that had to be broken.
struct TPrintedLine {
  std::vector<TPiece> pieces;
  bool heading = false;
  bool blank = true;
  TFontMetrics metrics;
};

TPaperFont RunFont(const TStyledRun& run, double scale) {
  return {TTypeface::Mono, run.pointSize * scale, run.bold};
}

double BaseSize(const TStyledText& text) {
  for (const TStyledLine& line : text)
    if (!line.empty()) return std::max(1, line.front().pointSize);
  return kNormalPointSize;
}

double NaturalWidth(const TStyledLine& line, const ITextMeasure& measure) {
  double width = 0;
  for (const TStyledRun& run : line)
    width += measure.Width(run.text, RunFont(run, 1));
  return width;
}

// Every run keeps its size relative to the others: the scale makes the longest line fill the
// width, within the largest and the smallest printed size of the base text.
double Scale(const TStyledText& text, double width, const ITextMeasure& measure) {
  double longest = 0;
  for (const TStyledLine& line : text)
    longest = std::max(longest, NaturalWidth(line, measure));
  const double base = BaseSize(text);
  double scale = kLargestPrintedPoints / base;
  if (longest > 0) scale = std::min(scale, width / longest);
  return std::max(scale, kSmallestPrintedPoints / base);
}

bool IsHeading(const TStyledLine& line) {
  bool text = false;
  for (const TStyledRun& run : line) {
    if (!run.bold) return false;
    text = text || run.text.find_first_not_of(' ') != std::string::npos;
  }
  return text;
}

void Append(TPrintedLine& line, std::string_view text, const TPaperFont& font) {
  if (!line.pieces.empty() && line.pieces.back().font == font)
    line.pieces.back().text += text;
  else
    line.pieces.push_back({std::string(text), font});
}

// The line in as many printed lines as the width needs: broken between words, and inside a
// word only when the word alone is wider than the whole width.
std::vector<TPrintedLine> Broken(const TStyledLine& source, double scale, double width,
                                 const ITextMeasure& measure) {
  std::vector<TPrintedLine> lines(1);
  double used = 0;
  for (const TStyledRun& run : source) {
    const TPaperFont font = RunFont(run, scale);
    for (std::string_view word : Words(run.text)) {
      double wordWidth = measure.Width(word, font);
      if (used > 0 && used + wordWidth > width) {
        if (word.find_first_not_of(' ') == std::string_view::npos) continue;  // spaces at a break
        lines.emplace_back();
        used = 0;
        word.remove_prefix(std::min(word.size(), word.find_first_not_of(' ')));
        wordWidth = measure.Width(word, font);
      }
      while (wordWidth > width) {
        const std::size_t end = FittingStart(word, width, font, measure);
        Append(lines.back(), word.substr(0, end), font);
        lines.emplace_back();
        word.remove_prefix(end);
        wordWidth = measure.Width(word, font);
      }
      Append(lines.back(), word, font);
      used += wordWidth;
    }
  }
  return lines;
}

std::vector<TPrintedLine> PrintedLines(const TStyledText& text, double width,
                                       const ITextMeasure& measure) {
  const double scale = Scale(text, width, measure);
  const TPaperFont blankFont{TTypeface::Mono, BaseSize(text) * scale, false};
  std::vector<TPrintedLine> printed;
  for (const TStyledLine& source : text) {
    const bool heading = IsHeading(source);
    for (TPrintedLine& line : Broken(source, scale, width, measure)) {
      line.heading = heading;
      line.metrics = measure.Metrics(blankFont);
      for (const TPiece& piece : line.pieces) {
        line.blank = line.blank && piece.text.find_first_not_of(' ') == std::string::npos;
        const TFontMetrics metrics = measure.Metrics(piece.font);
        line.metrics.ascent = std::max(line.metrics.ascent, metrics.ascent);
        line.metrics.lineSpacing = std::max(line.metrics.lineSpacing, metrics.lineSpacing);
      }
      if (line.pieces.empty() || line.blank) line.metrics = measure.Metrics(blankFont);
      printed.push_back(std::move(line));
    }
  }
  return printed;
}

// The height of the heading at `first` together with what must stay on its page: the headings
// straight after it and the first line of text under them.
double KeptTogether(const std::vector<TPrintedLine>& lines, std::size_t first) {
  double height = 0;
  for (std::size_t i = first; i < lines.size(); ++i) {
    height += lines[i].metrics.lineSpacing;
    if (!lines[i].blank && !lines[i].heading) return height;
  }
  return lines[first].metrics.lineSpacing;  // nothing follows: the heading alone
}

}  // namespace

TPaperPages LayOutStyledText(const TStyledText& text, std::string_view name,
                             const ITextMeasure& measure, const TPageFormat& format) {
  TPaperPages pages{format, {}};
  const TPaperRect printable = format.Printable();
  const double bottom = printable.Bottom() - FooterHeight(measure);
  const std::vector<TPrintedLine> lines = PrintedLines(text, printable.width, measure);

  pages.pages.emplace_back();
  double top = printable.y;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const TPrintedLine& line = lines[i];
    const bool pageStart = top == printable.y;
    const double needed = line.heading ? KeptTogether(lines, i) : line.metrics.lineSpacing;
    if (!pageStart && top + needed > bottom) {
      pages.pages.emplace_back();
      top = printable.y;
    }
    // A page never starts with empty lines, but the first.
    if (line.blank && top == printable.y && pages.pages.size() > 1) continue;
    double x = printable.x;
    for (const TPiece& piece : line.pieces) {
      pages.pages.back().texts.push_back({x, top + line.metrics.ascent, piece.text, piece.font});
      x += measure.Width(piece.text, piece.font);
    }
    top += line.metrics.lineSpacing;
  }
  AddFooters(pages, name, measure);
  return pages;
}

}  // namespace ostrogar
