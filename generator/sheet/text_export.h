#pragma once

#include <ostream>
#include <string>

#include "generator/sheet/sheet_lines.h"

// The sheet as plain text for the collected-characters file: code page 1250, one sheet line per
// text line, each ended by CR LF, no formatting.
namespace ostrogar {

// Throws TUserError when a line holds a character the code page cannot hold (nothing is
// replaced or dropped), and an input/output error when the stream fails.
void WriteSheetText(std::ostream& out, const TSheetLines& lines);

std::string SheetTextBytes(const TSheetLines& lines);
// One line of it appended to `bytes`; on a TUserError `bytes` is as it was.
void AppendSheetTextLine(std::string& bytes, const TSheetLine& line);

}  // namespace ostrogar
