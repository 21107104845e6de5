/*
 * Encodes sheet lines as code page 1250 text with a line end after each, and writes the bytes to a
 * stream.
 */
#include "generator/sheet/text_export.h"

#include <cerrno>

#include "common/cp1250.h"
#include "common/text_lines.h"
#include "common/user_error.h"

namespace ostrogar {

void AppendSheetTextLine(std::string& bytes, const TSheetLine& line) {
  // One character outside the code page stops the whole export, with a message quoting the line.
  if (!otv::AppendAsCp1250(bytes, line.text))
    throw otv::TUserError("Wiersz " + otv::QuotedForMessage(line.text) +
                          " zawiera znaki, których nie można zapisać w stronie kodowej 1250.");
  bytes += otv::kLineEnd;
}

std::string SheetTextBytes(const TSheetLines& lines) {
  std::string bytes;
  bytes.reserve(lines.TextWithEnds().size() + lines.size());
  for (const TSheetLine& line : lines)
    AppendSheetTextLine(bytes, line);
  return bytes;
}

void WriteSheetText(std::ostream& out, const TSheetLines& lines) {
  const std::string bytes = SheetTextBytes(lines);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  // The flush comes first so that a failed write shows in the stream state.
  if (!out) throw otv::TFileError(EIO, {});
}

}  // namespace ostrogar
