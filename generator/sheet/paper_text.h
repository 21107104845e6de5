#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "generator/sheet/paper_page.h"

// Fitting text into a width, and the footer every printed page carries. Widths add up (a text
// is as wide as its characters together), so a text is measured as far as it is needed and no
// further: a name of millions of characters costs only the part that is printed.
namespace ostrogar {

inline constexpr std::string_view kEllipsis = "…";

// The longest start of the text that fits the width with "…" after it; the text itself when it
// fits whole.
std::string Elided(std::string_view text, double width, const TPaperFont& font,
                   const ITextMeasure& measure);

// The length in bytes of the longest start of the text, in whole characters, no wider than the
// width; `used`, when given, takes its width.
std::size_t FittingLength(std::string_view text, double width, const TPaperFont& font,
                          const ITextMeasure& measure, double* used = nullptr);

// The same, but at least one character, so that breaking a word always goes on.
std::size_t FittingStart(std::string_view text, double width, const TPaperFont& font,
                         const ITextMeasure& measure);

// Whether the whole text fits the width.
bool Fits(std::string_view text, double width, const TPaperFont& font, const ITextMeasure& measure);

// One line of a text broken to a width: the line is [begin, end) of the text, and the next line
// starts at `next` (the text's size when this was the last). Lines break between words and drop
// the spaces at the break; a word wider than the whole width is broken between its characters.
// The first line keeps the spaces the text starts with.
struct TLineSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::size_t next = 0;
};
TLineSpan NextLine(std::string_view text, std::size_t begin, double width, const TPaperFont& font,
                   const ITextMeasure& measure);

// The text in lines no wider than the width: at least one line, an empty one for an empty text.
std::vector<std::string> Wrapped(std::string_view text, double width, const TPaperFont& font,
                                 const ITextMeasure& measure);

// The words of the text, each with the spaces before it; spaces at the end make a last word.
std::vector<std::string_view> Words(std::string_view text);

// The character's name at the left and "Strona N z M" at the right, on the last line of the
// printable area.
inline constexpr TPaperFont kFooterFont{TTypeface::Sans, 7.5, false};
void AddFooters(TPaperPages& pages, std::string_view name, const ITextMeasure& measure);

// The height the footer takes from the bottom of the printable area, its gap included.
double FooterHeight(const ITextMeasure& measure);

}  // namespace ostrogar
