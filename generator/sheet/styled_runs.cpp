/*
 * Converts sheet lines to lines of styled runs and back, and tells whether styled text is bold
 * throughout.
 */
#include "generator/sheet/styled_runs.h"

namespace ostrogar {

TStyledText StyledSheet(const TSheetLines& lines, int baseSize) {
  TStyledText text;
  text.reserve(lines.size());
  for (const TSheetLine& line : lines) {
    TStyledLine& styled = text.emplace_back();
    // An empty line keeps its place as a line with no runs.
    if (line.text.empty()) continue;
    const bool title = line.style == TLineStyle::Title;
    // Every non-plain line is bold; only the title is enlarged, by kTitleExtraPoints.
    styled.push_back({std::string(line.text), line.style != TLineStyle::Plain,
                      title ? baseSize + kTitleExtraPoints : baseSize});
  }
  return text;
}

TSheetLines PlainSheet(const TStyledText& text) {
  TSheetLines lines;
  std::string line;
  for (const TStyledLine& styled : text) {
    line.clear();
    for (const TStyledRun& run : styled)
      line += run.text;
    lines.push_back({line, TLineStyle::Plain});
  }
  return lines;
}

bool AllBold(const TStyledText& text) {
  bool bold = false;
  for (const TStyledLine& line : text)
    for (const TStyledRun& run : line) {
      if (!run.bold) return false;
      bold = true;
    }
  // Text with no runs at all does not count as bold.
  return bold;
}

}  // namespace ostrogar
