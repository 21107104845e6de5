#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generator/sheet/paper_page.h"

// Fitting text into a width, and the footer every printed page carries.
namespace ostrogar {

inline constexpr std::string_view kEllipsis = "…";

// The longest start of the text that fits the width with "…" after it; the text itself when it
// fits whole.
std::string Elided(std::string_view text, double width, const TPaperFont& font,
                   const ITextMeasure& measure);

struct TWrappedText {
  std::vector<std::string> lines;
  bool cut = false;  // a word wider than the whole width had to be cut with "…"
};

// The text in lines no wider than the width, broken between words; a word wider than the width
// keeps a line of its own and is cut, as the last resort.
TWrappedText Wrapped(std::string_view text, double width, const TPaperFont& font,
                     const ITextMeasure& measure);

// The words of the text, each with the spaces before it; spaces at the end make a last word.
std::vector<std::string_view> Words(std::string_view text);

// The longest start of the text, in whole characters, no wider than the width (at least one
// character, so that breaking a word always goes on).
std::size_t FittingStart(std::string_view text, double width, const TPaperFont& font,
                         const ITextMeasure& measure);

// The length in bytes of the UTF-8 sequence that starts with this byte (1 for a stray byte).
std::size_t CodePointLength(unsigned char lead);

// The character's name at the left and "strona N z M" at the right, on the last line of the
// printable area.
inline constexpr TPaperFont kFooterFont{TTypeface::Sans, 7.5, false};
void AddFooters(TPaperPages& pages, std::string_view name, const ITextMeasure& measure);

// The height the footer takes from the bottom of the printable area, its gap included.
double FooterHeight(const ITextMeasure& measure);

}  // namespace ostrogar
