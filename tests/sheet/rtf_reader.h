#pragma once

#include <string>
#include <string_view>

#include "generator/sheet/styled_runs.h"

// A small RTF reader for the tests: it knows groups, \b, \fs, \par, \'xx (code page 1250),
// \uN with one fallback character, escaped braces and backslashes, and skips the font table.
// It reads back what the writer writes, so that a test can compare the runs.
namespace ostrogar::testing {

TStyledText ReadRtf(std::string_view rtf);

}  // namespace ostrogar::testing
