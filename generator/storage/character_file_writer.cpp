#include "generator/storage/character_file_writer.h"

#include <cerrno>
#include <sstream>
#include <string>
#include <type_traits>

#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "common/integer_text.h"
#include "common/otv_lines.h"
#include "common/text_lines.h"
#include "common/user_error.h"
#include "generator/storage/character_file_apply.h"
#include "generator/storage/file_values.h"

namespace ostrogar {
namespace {

using otv::TLineKind;

class TFileWriter {
 public:
  explicit TFileWriter(std::ostream& out) : writer_(out) {}

  void Text(std::string_view utf8) {
    const std::optional<std::string> bytes = otv::Utf8ToCp1250(utf8);
    if (!bytes) {
      throw otv::TUserError("Tekstu '" + otv::QuotedForMessage(utf8) +
                            "' nie można zapisać w pliku postaci.");
    }
    writer_.WriteLine(*bytes);
  }
  void Number(std::int64_t number) { writer_.WriteLine(std::to_string(number)); }
  void Flag(bool flag) { writer_.WriteLine(FlagText(flag)); }
  void LineList(const std::vector<std::string>& lines) {
    Number(static_cast<std::int64_t>(lines.size()));
    for (const std::string& line : lines)
      Text(line);
  }

 private:
  otv::TLineWriter writer_;
};

template <class TValue>
void WriteValue(TLineKind kind, TFileWriter& out, const TValue& value) {
  if constexpr (std::is_same_v<TValue, bool>) {
    out.Flag(value);
  } else if constexpr (std::is_integral_v<TValue>) {
    out.Number(value);
  } else if constexpr (std::is_same_v<TValue, std::string>) {
    // The load reads a field's number as a number: a file it would refuse is not written.
    if (kind == TLineKind::NumberText)
      otv::IntegerOf(value, otv::kRangeOf<std::int32_t>, otv::TTextCode::Utf8);
    out.Text(value);
  } else {
    out.LineList(value);
  }
}

void WriteParts(const otv::TCharacterFileData& file, TFileWriter& out) {
  for (const otv::TFilePart& part : otv::kFileParts) {
    if (part.opens && *part.opens > file.version) return;
    if (part.kind == TLineKind::VersionText) out.Text(part.versionText);
    otv::ForEachValue(part, file, [&](const auto& value) { WriteValue(part.kind, out, value); });
  }
}

}  // namespace

void WriteCharacterFile(const otv::TCharacterFileData& file, std::ostream& out) {
  std::ostringstream bytes;
  TFileWriter writer(bytes);
  WriteParts(file, writer);
  const std::string content = std::move(bytes).str();
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  out.flush();
  if (!out) throw otv::TFileError(EIO, {});
}

void WriteCharacterFile(const TCharacterSheet& sheet, std::ostream& out) {
  WriteCharacterFile(CharacterFileData(sheet), out);
}

void WriteCharacterFile(const TCharacterSheet& sheet, const std::filesystem::path& path) {
  std::ostringstream bytes;
  WriteCharacterFile(sheet, bytes);
  otv::WriteFileAtomically(path, std::move(bytes).str());
}

}  // namespace ostrogar
