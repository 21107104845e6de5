#pragma once

#include <string>

#include "generator/sheet/styled_runs.h"

// Formatted text as an RTF document in code page 1250: one paragraph per line, the fixed-pitch
// font with the Central European character set, bold and sizes as the runs carry them.
namespace ostrogar {

std::string RtfDocument(const TStyledText& text);

}  // namespace ostrogar
