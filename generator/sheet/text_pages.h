#pragma once

#include <string_view>

#include "generator/platform/styled_text.h"
#include "generator/sheet/paper_page.h"

// The text layouts on paper: their lines and styles as the sheet box holds them, in the
// fixed-pitch face, within the margins of the page.
namespace ostrogar {

inline constexpr double kLargestPrintedPoints = 12;
// Below this a line is broken instead of the whole sheet made smaller still.
inline constexpr double kSmallestPrintedPoints = 8;

// The size of the text is that at which the longest line fills the printable width, at most
// 12 points: every run keeps its size relative to the first run's. A heading (a line all in
// bold) is never the last line of a page: it moves to the next one with the line that follows
// it. Every page ends in the footer with the character's name and its number.
TPaperPages LayOutStyledText(const TStyledText& text, std::string_view name,
                             const ITextMeasure& measure, const TPageFormat& format = {});

}  // namespace ostrogar
