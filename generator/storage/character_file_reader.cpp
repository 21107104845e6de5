#include "generator/storage/character_file_reader.h"

#include "common/cp1250.h"
#include "common/integer_text.h"
#include "common/otv_lines.h"
#include "common/outside_file.h"
#include "common/text_lines.h"
#include "common/user_error.h"
#include "generator/storage/file_values.h"

namespace ostrogar {
namespace {

using otv::TLineKind;

template <class TInteger>
TInteger Number(std::string_view line) {
  return static_cast<TInteger>(
      otv::IntegerOf(line, otv::kRangeOf<TInteger>, otv::TTextCode::Cp1250));
}

// A missing line reads as empty text, so a file that ends early fails at its first number line.
class TFileLines {
 public:
  explicit TFileLines(std::string_view bytes) : lines_(bytes) {}

  bool AtEnd() const { return lines_.AtEnd(); }
  std::string_view Next() { return lines_.NextOrEmpty(); }
  // The number of the line Next gives next, counted from 1; a missing line has its number too.
  std::size_t NextNumber() const { return lines_.LinesTaken() + 1; }

  // A count line and that many lines. The lines are taken one by one as they come, so a count
  // larger than the file is an error at its count line, never memory set aside. A negative
  // count stands for no lines.
  std::vector<std::string> LineList() {
    const std::string_view countLine = Next();
    const std::int32_t count = Number<std::int32_t>(countLine);
    std::vector<std::string> lines;
    for (std::int32_t i = 0; i < count; ++i) {
      const std::optional<std::string_view> line = lines_.Next();
      if (!line) otv::ThrowNotAnInteger(countLine, otv::TTextCode::Cp1250);
      lines.push_back(otv::Cp1250ToUtf8(*line));
    }
    return lines;
  }

 private:
  otv::TLineSplitter lines_;
};

void ReadValue(TLineKind, TFileLines& lines, std::int16_t& value) {
  value = Number<std::int16_t>(lines.Next());
}
void ReadValue(TLineKind, TFileLines& lines, std::int32_t& value) {
  value = Number<std::int32_t>(lines.Next());
}
void ReadValue(TLineKind, TFileLines& lines, bool& value) {
  value = ParseFileFlag(lines.Next());
}
void ReadValue(TLineKind kind, TFileLines& lines, std::string& value) {
  const std::string_view line = lines.Next();
  if (kind == TLineKind::NumberText) Number<std::int32_t>(line);
  value = otv::Cp1250ToUtf8(line);
}
void ReadValue(TLineKind, TFileLines& lines, std::vector<std::string>& value) {
  value = lines.LineList();
}

// A value's lines that do not hold what their place asks for fail at the value's first line (a
// line list at its count), named with the file when it is known.
template <class TValue>
void ReadValueAt(TLineKind kind, TFileLines& lines, TValue& value,
                 const std::filesystem::path& path) {
  const std::size_t line = lines.NextNumber();
  try {
    ReadValue(kind, lines, value);
  } catch (const otv::TUserError& error) {
    throw otv::TLineError(path, line, error.what());
  }
}

// The version texts are never looked at: a file is as new as the parts it goes on into.
TCharacterFileData ReadBytes(std::string_view bytes, const std::filesystem::path& path) {
  TFileLines lines(bytes);
  TCharacterFileData file;
  file.version = otv::TFileVersion::V1_3;
  for (const otv::TFilePart& part : otv::kFileParts) {
    if (part.kind == TLineKind::VersionText) {
      lines.Next();
      if (part.opens) {
        if (lines.AtEnd()) break;
        file.version = *part.opens;
      }
      continue;
    }
    otv::ForEachValue(part, file, [&](auto& value) { ReadValueAt(part.kind, lines, value, path); });
  }
  return file;
}

}  // namespace

TCharacterFileData ReadCharacterFile(std::istream& in) {
  return ReadBytes(otv::ReadWholeStream(in), {});
}

TCharacterFileData ReadCharacterFile(const std::filesystem::path& path) {
  return ReadBytes(otv::ReadWholeFile(path, otv::kDocumentFileLimit), path);
}

}  // namespace ostrogar
