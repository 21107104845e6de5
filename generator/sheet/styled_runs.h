#pragma once

#include <string>
#include <vector>

#include "generator/platform/styled_text.h"
#include "generator/sheet/sheet_lines.h"

// The sheet as formatted text: lines of runs, each run a piece of text in one weight and size.
// This is what the sheet box holds, what is printed, copied and saved as rich text.
namespace ostrogar {

// Plain lines in the base size, headings bold, the title bold and two points bigger. An empty
// line has no runs.
TStyledText StyledSheet(const TSheetLines& lines, int baseSize = kNormalPointSize);

// Whether formatted text counts as bold, as the bold command of the print page asks: it has a run,
// and every run is bold.
bool AllBold(const TStyledText& text);

// The text of formatted lines without their formatting.
TSheetLines PlainSheet(const TStyledText& text);

}  // namespace ostrogar
