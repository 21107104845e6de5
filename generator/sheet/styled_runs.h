#pragma once

#include "generator/platform/styled_text.h"
#include "generator/sheet/sheet_lines.h"

// The sheet's lines as formatted text, and back.
namespace ostrogar {

constexpr int kTitleExtraPoints = 2;

// Plain lines in the base size, headings bold, the title bold and two points bigger. An empty
// line has no runs.
TStyledText StyledSheet(const TSheetLines& lines, int baseSize = kNormalPointSize);

// The text of formatted lines without their formatting.
TSheetLines PlainSheet(const TStyledText& text);

}  // namespace ostrogar
