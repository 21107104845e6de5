#include "generator/storage/character_file_writer.h"

#include <cerrno>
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

// Builds the bytes in memory: nothing reaches the stream or the file before every line passed.
class TFileWriter {
 public:
  explicit TFileWriter(std::string& bytes) : bytes_(bytes) {}

  void Text(std::string_view utf8) {
    if (!otv::AppendAsCp1250(bytes_, utf8)) {
      throw otv::TUserError("Tekstu '" + otv::QuotedForMessage(utf8) +
                            "' nie można zapisać w pliku postaci.");
    }
    bytes_ += otv::kLineEnd;
  }
  void Number(std::int64_t number) { otv::AppendLine(bytes_, std::to_string(number)); }
  void Flag(bool flag) { otv::AppendLine(bytes_, FlagText(flag)); }
  void LineList(const otv::TPackedLines& lines) {
    Number(static_cast<std::int64_t>(lines.size()));
    for (const std::string_view line : lines)
      Text(line);
  }

 private:
  std::string& bytes_;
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

// Room for the bytes of every value: code page bytes are never more than the UTF-8 ones, and a
// number line holds at most 20 characters. Taken at once, a file of many lines is never moved
// as it grows, and takes no more than its own size.
std::size_t MostBytes(const otv::TCharacterFileData& file) {
  constexpr std::size_t kNumberLine = 20 + otv::kLineEnd.size();
  std::size_t most = 0;
  for (const otv::TFilePart& part : otv::kFileParts) {
    most += part.versionText.size() + otv::kLineEnd.size();
    otv::ForEachValue(part, file, [&most](const auto& value) {
      using TValue = std::remove_cvref_t<decltype(value)>;
      if constexpr (std::is_same_v<TValue, std::string>) {
        most += value.size() + otv::kLineEnd.size();
      } else if constexpr (std::is_same_v<TValue, otv::TPackedLines>) {
        most += kNumberLine + value.TextWithEnds().size() + value.size();  // LF to CR LF
      } else {
        most += kNumberLine;
      }
    });
  }
  return most;
}

}  // namespace

std::string CharacterFileBytes(const otv::TCharacterFileData& file) {
  std::string bytes;
  bytes.reserve(MostBytes(file));
  TFileWriter out(bytes);
  for (const otv::TFilePart& part : otv::kFileParts) {
    if (part.opens && *part.opens > file.version) break;
    if (part.kind == TLineKind::VersionText) out.Text(part.versionText);
    otv::ForEachValue(part, file, [&](const auto& value) { WriteValue(part.kind, out, value); });
  }
  return bytes;
}

void WriteCharacterFile(const otv::TCharacterFileData& file, std::ostream& out) {
  const std::string bytes = CharacterFileBytes(file);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  if (!out) throw otv::TFileError(EIO, {});
}

void WriteCharacterFile(const TCharacterSheet& sheet, std::ostream& out) {
  WriteCharacterFile(CharacterFileData(sheet), out);
}

void WriteCharacterFile(const TCharacterSheet& sheet, const std::filesystem::path& path) {
  otv::WriteFileAtomically(path, CharacterFileBytes(CharacterFileData(sheet)));
}

}  // namespace ostrogar
