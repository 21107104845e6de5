#pragma once

#include <string>

#include "generator/sheet/styled_runs.h"

namespace ostrogar {

// Formatted text as an HTML fragment for the clipboard: one preformatted block in a fixed-pitch
// font, bold and sizes as the runs carry them, every character escaped where HTML needs it.
std::string HtmlDocument(const TStyledText& text);

// The text alone, its lines joined by LF.
std::string PlainText(const TStyledText& text);

}  // namespace ostrogar
