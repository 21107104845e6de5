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

// A number that is one, but too large for its place, says so with the range its place holds.
template <class TInteger>
TInteger Number(std::string_view line) {
  constexpr otv::TIntegerRange range = otv::kRangeOf<TInteger>;
  if (const auto wide = otv::ParseInteger(otv::TrimBlanks(line), otv::kRangeOf<std::int64_t>);
      wide && (*wide < range.low || *wide > range.high)) {
    throw otv::TUserError("wartość " + std::to_string(*wide) +
                          " jest poza dozwolonym zakresem od " + std::to_string(range.low) +
                          " do " + std::to_string(range.high));
  }
  return static_cast<TInteger>(otv::IntegerOfFileLine(line, range));
}

// The file ends where a value still has lines to come.
struct TEndsEarly {
  std::size_t lastLine;       // the file's last line
  std::size_t announcedBy = 0;  // the count line of a list that runs past the end; 0: none
};

std::string Named(const std::filesystem::path& path) {
  return path.empty() ? std::string("Plik") : "Plik \u201e" + otv::PathForMessage(path) + "\u201d";
}

std::string EndsEarlyText(const std::filesystem::path& path, const TEndsEarly& early) {
  std::string text = Named(path) + " kończy się w wierszu " + std::to_string(early.lastLine);
  text += early.announcedBy == 0
              ? ", choć postać zajmuje dalsze wiersze"
              : ", choć wiersz " + std::to_string(early.announcedBy) + " zapowiada dalsze wiersze";
  return text + ": plik jest niepełny.";
}

// Files of other kinds, told by how they begin.
struct TSignature {
  std::string_view start;
  std::string_view what;
};
constexpr TSignature kOtherKinds[] = {
    {"\x89PNG\r\n\x1A\n", "to obraz PNG"},
    {"\xFF\xD8\xFF", "to obraz JPEG"},
    {"GIF8", "to obraz GIF"},
    {"%PDF-", "to dokument PDF"},
    {"PK\x03\x04", "to archiwum ZIP albo dokument pakietu biurowego"},
    {"\xD0\xCF\x11\xE0", "to dokument pakietu biurowego"},
    {"{\\rtf", "to tekst formatowany RTF"},
};
// A character file is text: not a byte of its start is NUL.
constexpr std::size_t kLookedAtForNul = 4096;

void RefuseWhatIsNoCharacterFile(std::string_view bytes, const std::filesystem::path& path) {
  if (bytes.empty()) throw otv::TUserError(Named(path) + " jest pusty: nie zawiera postaci.");
  for (const TSignature& kind : kOtherKinds) {
    if (bytes.starts_with(kind.start))
      throw otv::TUserError(Named(path) + " nie jest plikiem postaci: " + std::string(kind.what) + ".");
  }
  if (bytes.substr(0, kLookedAtForNul).find('\0') != std::string_view::npos)
    throw otv::TUserError(Named(path) + " nie jest plikiem postaci: zawiera dane binarne.");
}

// The name of the field a fixed line holds, as the character file editor labels it: "Kondycja.Max"
// for "  1. Kondycja.Max"; none behind the fixed lines.
std::string_view FieldOfLine(std::size_t line) {
  if (line == 0 || line > static_cast<std::size_t>(otv::kFixedLineCount)) return {};
  std::string_view label = otv::EditorLabel(static_cast<int>(line));
  const std::size_t name = label.find_first_not_of(" 0123456789.");
  return name == std::string_view::npos ? std::string_view() : label.substr(name);
}

// A missing line reads as empty text, so a file that ends early fails at its first number line.
class TFileLines {
 public:
  explicit TFileLines(std::string_view bytes) : lines_(bytes) {}

  bool AtEnd() const { return lines_.AtEnd(); }
  // The number of the file's last line read so far; the missing lines do not count.
  std::size_t LastLine() const { return lastLine_; }
  std::string_view Next() {
    if (!lines_.AtEnd()) lastLine_ = lines_.LinesTaken() + 1;
    return lines_.NextOrEmpty();
  }
  // The number of the line Next gives next, counted from 1; a missing line has its number too.
  std::size_t NextNumber() const { return lines_.LinesTaken() + 1; }

  // A count line and that many lines. The lines are taken one by one as they come, so a count
  // larger than the file is an error at its count line, never memory set aside. A negative
  // count stands for no lines. All the lines go into one text.
  otv::TPackedLines LineList() {
    const std::size_t countLineNumber = NextNumber();
    const std::int32_t count = Number<std::int32_t>(Next());
    otv::TPackedLines lines;
    for (std::int32_t i = 0; i < count; ++i) {
      const std::optional<std::string_view> line = lines_.Next();
      if (!line) throw TEndsEarly{lastLine_, countLineNumber};
      lastLine_ = lines_.LinesTaken();
      lines.AppendWith([bytes = *line](std::string& text) { otv::AppendAsUtf8(text, bytes); });
    }
    lines.ShrinkToFit();
    return lines;
  }

 private:
  otv::TLineSplitter lines_;
  std::size_t lastLine_ = 0;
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
void ReadValue(TLineKind, TFileLines& lines, otv::TPackedLines& value) {
  value = lines.LineList();
}

// A value's lines that do not hold what their place asks for fail at the value's first line (a
// line list at its count), named with the file when it is known and with the field. A file that
// ends where a number is still to come is incomplete, and says where it ends.
template <class TValue>
void ReadValueAt(TLineKind kind, TFileLines& lines, TValue& value,
                 const std::filesystem::path& path) {
  const std::size_t line = lines.NextNumber();
  const bool missing = lines.AtEnd();
  try {
    ReadValue(kind, lines, value);
  } catch (const TEndsEarly& early) {
    throw otv::TUserError(EndsEarlyText(path, early));
  } catch (const otv::TUserError& error) {
    if (missing) throw otv::TUserError(EndsEarlyText(path, {lines.LastLine()}));
    throw otv::TLineError(path, line, error.what(), FieldOfLine(line));
  }
}

// The version texts are never looked at: a file is as new as the parts it goes on into.
TCharacterFileData ReadBytes(std::string_view bytes, const std::filesystem::path& path) {
  RefuseWhatIsNoCharacterFile(bytes, path);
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
