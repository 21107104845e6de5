#include "generator/sheet/paper_text.h"

#include <algorithm>

namespace ostrogar {
namespace {

constexpr double kFooterGap = 6;

std::string_view WithoutLeadingSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// The ends of the characters of the text, in bytes.
std::vector<std::size_t> CharacterEnds(std::string_view text) {
  std::vector<std::size_t> ends;
  for (std::size_t at = 0; at < text.size();) {
    at = std::min(text.size(), at + CodePointLength(static_cast<unsigned char>(text[at])));
    ends.push_back(at);
  }
  return ends;
}

// How many of the starts of the text (ending at `ends`) pass the test; the starts that pass
// are the shorter ones, so the count is found by halving.
template <typename Fits>
std::size_t PassingStarts(const std::vector<std::size_t>& ends, Fits&& fits) {
  std::size_t low = 0;
  std::size_t high = ends.size();
  while (low < high) {
    const std::size_t middle = (low + high + 1) / 2;
    if (fits(ends[middle - 1]))
      low = middle;
    else
      high = middle - 1;
  }
  return low;
}

}  // namespace

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_not_of(' ', start);
    if (end != std::string_view::npos) end = text.find(' ', end);
    if (end == std::string_view::npos) end = text.size();
    words.push_back(text.substr(start, end - start));  // the last may be spaces alone
    start = end;
  }
  return words;
}

std::size_t FittingStart(std::string_view text, double width, const TPaperFont& font,
                         const ITextMeasure& measure) {
  const std::vector<std::size_t> ends = CharacterEnds(text);
  if (ends.empty()) return 0;
  const std::size_t count = PassingStarts(
      ends, [&](std::size_t end) { return measure.Width(text.substr(0, end), font) <= width; });
  return ends[std::max<std::size_t>(count, 1) - 1];
}

std::size_t CodePointLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

std::string Elided(std::string_view text, double width, const TPaperFont& font,
                   const ITextMeasure& measure) {
  if (measure.Width(text, font) <= width) return std::string(text);
  const std::vector<std::size_t> ends = CharacterEnds(text);
  const std::size_t count = PassingStarts(ends, [&](std::size_t end) {
    return measure.Width(std::string(text.substr(0, end)) + std::string(kEllipsis), font) <= width;
  });
  std::string_view kept = text.substr(0, count == 0 ? 0 : ends[count - 1]);
  while (!kept.empty() && kept.back() == ' ')
    kept.remove_suffix(1);
  return std::string(kept) + std::string(kEllipsis);
}

TWrappedText Wrapped(std::string_view text, double width, const TPaperFont& font,
                     const ITextMeasure& measure) {
  TWrappedText wrapped;
  std::string line;
  const auto finish = [&] {
    if (measure.Width(line, font) > width) {
      line = Elided(line, width, font, measure);
      wrapped.cut = true;
    }
    wrapped.lines.push_back(std::move(line));
    line.clear();
  };
  for (const std::string_view word : Words(text)) {
    if (line.empty()) {
      line = wrapped.lines.empty() ? word : WithoutLeadingSpaces(word);
    } else if (measure.Width(line + std::string(word), font) <= width) {
      line += word;
    } else {
      finish();
      line = WithoutLeadingSpaces(word);
    }
  }
  if (!line.empty() || wrapped.lines.empty()) finish();
  return wrapped;
}

double FooterHeight(const ITextMeasure& measure) {
  return measure.Metrics(kFooterFont).lineSpacing + kFooterGap;
}

void AddFooters(TPaperPages& pages, std::string_view name, const ITextMeasure& measure) {
  const TPaperRect printable = pages.format.Printable();
  const double baseline = printable.Bottom() - measure.Metrics(kFooterFont).descent;
  const std::size_t count = pages.pages.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::string number = "strona " + std::to_string(i + 1) + " z " + std::to_string(count);
    const double numberWidth = measure.Width(number, kFooterFont);
    TPaperPage& page = pages.pages[i];
    page.shapes.push_back(
        {TShapeKind::Rule,
         {printable.x, baseline - measure.Metrics(kFooterFont).ascent - 2, printable.width, 0}});
    page.texts.push_back({printable.x, baseline,
                          Elided(name, printable.width - numberWidth - 12, kFooterFont, measure),
                          kFooterFont});
    page.texts.push_back({printable.Right() - numberWidth, baseline, number, kFooterFont});
  }
}

}  // namespace ostrogar
