#include "generator/storage/character_file_reader.h"

#include <cerrno>
#include <limits>
#include <sstream>

#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "common/text_lines.h"
#include "common/user_error.h"
#include "generator/storage/file_layout.h"
#include "generator/storage/file_values.h"

namespace ostrogar {
namespace {

using Limits16 = std::numeric_limits<std::int16_t>;
using Limits32 = std::numeric_limits<std::int32_t>;

// A missing line reads as empty text, so a file that ends early fails at its first number line.
class TFileLines {
 public:
  explicit TFileLines(std::istream& in) : reader_(in) {}

  bool AtEnd() { return reader_.AtEnd(); }
  void Skip() { reader_.NextOrEmpty(); }
  std::string Text() { return otv::Cp1250ToUtf8(reader_.NextOrEmpty()); }
  std::int16_t Int16() {
    return static_cast<std::int16_t>(
        ParseFileInteger(reader_.NextOrEmpty(), Limits16::min(), Limits16::max()));
  }
  std::int32_t Int32() {
    return static_cast<std::int32_t>(
        ParseFileInteger(reader_.NextOrEmpty(), Limits32::min(), Limits32::max()));
  }
  bool Flag() { return ParseFileFlag(reader_.NextOrEmpty()); }

  // A count line and that many lines. The lines are taken one by one as they come, so a count
  // larger than the file is an error at its count line, never memory set aside. A negative
  // count stands for no lines.
  std::vector<std::string> LineList() {
    const std::string countLine = reader_.NextOrEmpty();
    const std::int64_t count = ParseFileInteger(countLine, Limits32::min(), Limits32::max());
    std::vector<std::string> lines;
    for (std::int64_t i = 0; i < count; ++i) {
      std::optional<std::string> line = reader_.Next();
      if (!line) ThrowNotAnInteger(countLine);
      lines.push_back(otv::Cp1250ToUtf8(*line));
    }
    return lines;
  }

 private:
  otv::TLineReader reader_;
};

TFileSheetPart ReadSheetPart(TFileLines& lines) {
  TFileSheetPart part;
  for (auto* block : {&part.minima, &part.maxima, &part.values}) {
    for (std::int16_t& number : *block)
      number = lines.Int16();
  }
  for (const TSlotGroupLines& group : kSlotNameLines) {
    for (int i = 0; i < 4; ++i) {
      const int slot = Position(group.firstSlot) + i - otv::kFirstSlotSkillPosition;
      part.slotNames[static_cast<std::size_t>(slot)] = lines.Text();
    }
  }
  part.driada_dod_punkty = lines.Int32();
  part.budget = lines.Int16();
  part.PunktyWatrosc2 = lines.Int32();
  part.PozostalePunkty = lines.Int32();
  part.czlowiek = lines.Flag();
  part.punc_poz = lines.Int32();
  part.lPuncShown = lines.Flag();
  part.lPlusShown = lines.Flag();
  part.rasa = lines.Text();
  part.ilosc_umiejetnossci = lines.Int32();
  part.profesja = lines.Text();
  part.imie = lines.Text();
  part.umiejetnosci_punkty = lines.Int32();
  part.iloscUShown = lines.Int32();
  return part;
}

std::array<std::int32_t, otv::kSkillCount> ReadNieWrodzona(TFileLines& lines) {
  std::array<std::int32_t, otv::kSkillCount> flags{};
  for (std::int32_t& flag : flags)
    flag = lines.Int32();
  return flags;
}

TFileNotesPart ReadNotesPart(TFileLines& lines) {
  TFileNotesPart part;
  part.sManewry = lines.Int16();
  part.mInfo = lines.LineList();
  part.cDolacz = lines.Flag();
  return part;
}

TFileVersion2Part ReadVersion2Part(TFileLines& lines) {
  TFileVersion2Part part;
  for (std::string& checks : part.checkStrings)
    checks = lines.Text();
  part.maneuverPointsSaved = lines.Int32();
  part.przeznaczenie = lines.Text();
  part.sos1 = lines.Int32();
  part.sos2 = lines.Int32();
  for (std::vector<std::string>& memo : part.memos)
    memo = lines.LineList();
  return part;
}

}  // namespace

// The version texts are never looked at: a file is as new as the sections it goes on into.
TCharacterFileData ReadCharacterFile(std::istream& in) {
  TFileLines lines(in);
  TCharacterFileData file;
  file.sheet = ReadSheetPart(lines);
  lines.Skip();  // line 311
  if (lines.AtEnd()) return file;
  lines.Skip();  // line 312
  file.nieWrodzona = ReadNieWrodzona(lines);
  lines.Skip();  // line 396
  if (lines.AtEnd()) return file;
  file.notes = ReadNotesPart(lines);
  lines.Skip();  // "Wersja 2.0"
  if (lines.AtEnd()) return file;
  file.version2 = ReadVersion2Part(lines);
  return file;
}

// Only a regular file is read: a device or a pipe could give bytes without end.
TCharacterFileData ReadCharacterFile(const std::filesystem::path& path) {
  std::error_code statusError;
  const auto status = std::filesystem::status(path, statusError);
  if (!statusError && !std::filesystem::is_regular_file(status)) {
    throw otv::TFileError(std::filesystem::is_directory(status) ? EISDIR : EACCES, path);
  }
  std::istringstream in(otv::ReadWholeFile(path));
  try {
    return ReadCharacterFile(in);
  } catch (const otv::TFileError& error) {
    throw otv::TFileError(error.SystemError(), path);
  }
}

}  // namespace ostrogar
