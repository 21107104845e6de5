#include "generator/sheet/text_export.h"

#include <sstream>

#include "common/cp1250.h"
#include "common/text_lines.h"
#include "common/user_error.h"

namespace ostrogar {

void WriteSheetText(std::ostream& out, const TSheetLines& lines) {
  otv::TLineWriter writer(out);
  for (const TSheetLine& line : lines) {
    const std::optional<std::string> bytes = otv::Utf8ToCp1250(line.text);
    if (!bytes)
      throw otv::TUserError("Wiersz " + otv::QuotedForMessage(line.text) +
                            " zawiera znaki, których nie można zapisać w stronie kodowej 1250.");
    writer.WriteLine(*bytes);
  }
  writer.Finish();
}

std::string SheetTextBytes(const TSheetLines& lines) {
  std::ostringstream out;
  WriteSheetText(out, lines);
  return std::move(out).str();
}

}  // namespace ostrogar
