#pragma once

#include <ostream>
#include <string>

#include "generator/sheet/styled_runs.h"

// Formatted text as an RTF document in code page 1250: one paragraph per line, the fixed-pitch
// font with the Central European character set, bold and sizes as the runs carry them.
namespace ostrogar {

// Throws an input/output error when the stream fails.
void WriteRtf(std::ostream& out, const TStyledText& text);

std::string RtfDocument(const TStyledText& text);

}  // namespace ostrogar
