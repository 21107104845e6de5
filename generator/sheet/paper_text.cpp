/*
 * Breaks UTF-8 text into words and lines of a given width, shortens it with an ellipsis, and adds
 * the page footers, measuring everything through an ITextMeasure. FittingLength underlies the
 * rest: it adds up the widths of single characters and stops at the first one that would overflow,
 * so a text is measured only as far as it fits. Fits, Elided and NextLine measure a short word in
 * one call and send longer ones through FittingLength. Wrapped calls NextLine until the text is
 * used up. AddFooters counts the pages it is given, so it runs once they all exist.
 */
#include "generator/sheet/paper_text.h"

#include <algorithm>

#include "common/utf8.h"

namespace ostrogar {
namespace {

// Space in points that FooterHeight adds above the footer's line spacing.
constexpr double kFooterGap = 6;
// A word up to this long is measured at once; a longer one a character at a time, as far as
// the line goes.
constexpr std::size_t kShortWord = 64;

// The bytes of the character at `at`; a malformed byte is a character of its own.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  // Whatever the decoder reports, the length is at least one byte, so any scan that steps by it
  // always moves forward.
  return std::max<std::size_t>(1, otv::Utf8Length(text, at));
}

// Gives the text's size rather than npos when only spaces remain, so the result can be used
// directly as an index or a span end.
std::size_t FirstNonSpace(std::string_view text, std::size_t from) {
  const std::size_t at = text.find_first_not_of(' ', from);
  return at == std::string_view::npos ? text.size() : at;
}

// The end of the word that starts at `begin`: its leading spaces, then everything up to the
// next space.
std::size_t WordEnd(std::string_view text, std::size_t begin) {
  // The search for a space starts after the leading spaces, so they belong to the word: for "  ab
  // cd" from 0 this gives 4, the space before "cd".
  const std::size_t end = text.find(' ', FirstNonSpace(text, begin));
  return end == std::string_view::npos ? text.size() : end;
}

}  // namespace

// Each pass takes one word from WordEnd, so the words joined give back the text exactly; an empty
// text gives no words.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = WordEnd(text, start);
    words.push_back(text.substr(start, end - start));  // the last may be spaces alone
    start = end;
  }
  return words;
}

// A width smaller than the first character gives 0; `used` is the summed width of the characters
// kept, never more than the width.
std::size_t FittingLength(std::string_view text, double width, const TPaperFont& font,
                          const ITextMeasure& measure, double* used) {
  double total = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t length =
        CharacterLength(text, at);
    const double advance = measure.Width(text.substr(at, length), font);
    if (total + advance > width) break;
    total += advance;
    at += length;
  }
  if (used) *used = total;
  return at;
}

std::size_t FittingStart(std::string_view text, double width, const TPaperFont& font,
                         const ITextMeasure& measure) {
  const std::size_t fitting = FittingLength(text, width, font, measure);
  // Only an empty text gives 0; otherwise at least the first character's bytes are returned, so
  // NextLine always makes progress.
  if (fitting > 0 || text.empty()) return fitting;
  return CharacterLength(text, 0);
}

bool Fits(std::string_view text, double width, const TPaperFont& font,
          const ITextMeasure& measure) {
  // Up to kShortWord bytes the text is measured in one call; a longer one goes through
  // FittingLength, which stops at the first overflow.
  if (text.size() <= kShortWord) return measure.Width(text, font) <= width;
  return FittingLength(text, width, font, measure) == text.size();
}

std::string Elided(std::string_view text, double width, const TPaperFont& font,
                   const ITextMeasure& measure) {
  if (Fits(text, width, font, measure)) return std::string(text);
  // The room left once the ellipsis is reserved; if it is negative, FittingLength keeps nothing
  // and only the ellipsis is returned.
  const double room = width - measure.Width(kEllipsis, font);
  std::string_view kept = text.substr(0, FittingLength(text, room, font, measure));
  // Trailing spaces are trimmed so the ellipsis follows the last kept character directly.
  while (!kept.empty() && kept.back() == ' ')
    kept.remove_suffix(1);
  return std::string(kept) + std::string(kEllipsis);
}

// Each word carries its leading spaces, so those spaces count toward the line's width while words
// are added.
TLineSpan NextLine(std::string_view text, std::size_t begin, double width, const TPaperFont& font,
                   const ITextMeasure& measure) {
  double used = 0;
  std::size_t end = begin;
  while (end < text.size()) {
    const std::string_view word = text.substr(end, WordEnd(text, end) - end);
    double wordWidth = 0;
    // For a long word FittingLength also writes the width of the part that fits into wordWidth,
    // but only a full fit lets the word join the line.
    const bool fits =
        word.size() <= kShortWord
            ? (wordWidth = measure.Width(word, font)) <= width - used
            : FittingLength(word, width - used, font, measure, &wordWidth) == word.size();
    if (fits) {
      used += wordWidth;
      end += word.size();
      continue;
    }
    // Example with equal character widths and room for 10: in "abc defghijk", "abc" takes 3, "
    // defghijk" needs 9 of the 7 left, so the line is [0,3) and the next starts at 4, past the
    // space.
    if (end > begin) return {begin, end, FirstNonSpace(text, end)};
    // A word wider than the whole line: as much of it as fits, the rest on the next line.
    const std::size_t part = begin + FittingStart(word, width, font, measure);
    return {begin, part, part};
  }
  // Everything from begin fits, so this is the last line.
  return {begin, end, text.size()};
}

std::vector<std::string> Wrapped(std::string_view text, double width, const TPaperFont& font,
                                 const ITextMeasure& measure) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  // The do-while yields one line even for an empty text, where NextLine returns an empty span.
  do {
    const TLineSpan line = NextLine(text, at, width, font, measure);
    lines.emplace_back(text.substr(line.begin, line.end - line.begin));
    at = line.next;
  } while (at < text.size());
  return lines;
}

double FooterHeight(const ITextMeasure& measure) {
  return measure.Metrics(kFooterFont).lineSpacing + kFooterGap;
}

void AddFooters(TPaperPages& pages, std::string_view name, const ITextMeasure& measure) {
  const TPaperRect printable = pages.format.Printable();
  // The baseline is placed so the descent just reaches the printable bottom; the rule lies 2
  // points above that line's ascent.
  const double baseline = printable.Bottom() - measure.Metrics(kFooterFont).descent;
  const std::size_t count = pages.pages.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Numbers run from 1 over the current page count.
    const std::string number = "Strona " + std::to_string(i + 1) + " z " + std::to_string(count);
    const double numberWidth = measure.Width(number, kFooterFont);
    TPaperPage& page = pages.pages[i];
    page.shapes.push_back(
        {TShapeKind::Rule,
         {printable.x, baseline - measure.Metrics(kFooterFont).ascent - 2, printable.width, 0}});
    // The name is elided to leave the number's width and a 12-point gap on the right; content
    // stays 0, as for every footer text.
    page.texts.push_back({printable.x, baseline,
                          Elided(name, printable.width - numberWidth - 12, kFooterFont, measure),
                          kFooterFont});
    page.texts.push_back({printable.Right() - numberWidth, baseline, number, kFooterFont});
  }
}

}  // namespace ostrogar
