#pragma once

#include <string>
#include <vector>

#include "generator/sheet/sheet_lines.h"

// The sheet as formatted text: lines of runs, each run a piece of text in one weight and size.
// This is what the sheet box holds, what is printed, copied and saved as rich text.
namespace ostrogar {

constexpr int kNormalPointSize = 10;
constexpr int kTitleExtraPoints = 2;

struct TStyledRun {
  std::string text;  // UTF-8, without line ends
  bool bold = false;
  int pointSize = kNormalPointSize;
  friend bool operator==(const TStyledRun&, const TStyledRun&) = default;
};

using TStyledLine = std::vector<TStyledRun>;
using TStyledText = std::vector<TStyledLine>;

// Plain lines in the base size, headings bold, the title bold and two points bigger. An empty
// line has no runs.
TStyledText StyledSheet(const TSheetLines& lines, int baseSize = kNormalPointSize);

}  // namespace ostrogar
