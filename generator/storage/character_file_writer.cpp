#include "generator/storage/character_file_writer.h"

#include <cerrno>
#include <sstream>
#include <string>

#include "common/atomic_file.h"
#include "common/cp1250.h"
#include "common/otv_lines.h"
#include "common/text_lines.h"
#include "common/user_error.h"
#include "generator/storage/file_layout.h"
#include "generator/storage/file_values.h"

namespace ostrogar {
namespace {

using F = TTextField;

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
  void Finish() { writer_.Finish(); }

 private:
  otv::TLineWriter writer_;
};

void WriteTraits(const TCharacterSheet& sheet, TFileWriter& out) {
  for (TTraitId id : Traits())
    out.Number(sheet.TraitMin(id));
  for (TTraitId id : Traits())
    out.Number(sheet.TraitMax(id));
  for (TTraitId id : Traits())
    out.Number(sheet.TraitValue(id));
  for (const TSlotGroupLines& group : kSlotNameLines) {
    for (int i = 0; i < 4; ++i)
      out.Text(sheet.SlotName(TraitAt(Position(group.firstSlot) + i)));
  }
}

void WriteCountersAndTexts(const TCharacterSheet& sheet, TFileWriter& out) {
  const TPointPools& pools = sheet.pools;
  out.Number(pools.driada_dod_punkty);
  out.Number(sheet.TraitValue(TTraitId::SPunkty));
  out.Number(pools.PunktyWatrosc2);
  out.Number(pools.PozostalePunkty);
  out.Flag(pools.czlowiek);
  out.Number(pools.punc_poz);
  out.Flag(sheet.TextState(F::LPunc).visible);
  out.Flag(sheet.TextState(F::Lplus).visible);
  out.Text(sheet.Text(F::ERasa));
  out.Number(pools.ilosc_umiejetnossci);
  out.Text(sheet.Text(F::EProfesja));
  out.Text(sheet.Text(F::Eimie));
  out.Text(sheet.Text(F::EUmiejetnosci));
  out.Text(sheet.Text(F::EIloscU));
}

void WriteVersion14And143(const TCharacterSheet& sheet, TFileWriter& out) {
  out.Text(otv::kVersion14FirstText);
  out.Text(otv::kVersion14SecondText);
  for (TTraitId skill : Skills())
    out.Number(sheet.NieWrodzona(skill));
  out.Text(otv::kVersion143Text);
  out.Number(sheet.TraitValue(TTraitId::SManewry));
  out.LineList(sheet.Lines(TLinesField::MInfo));
  out.Flag(sheet.IsChecked(TCheckField::CDolacz));
}

std::string CheckString(const TManeuverList& list) {
  std::string checks;
  for (const TManeuverItem& item : list.items)
    checks += item.checkMark ? '1' : '0';
  return checks;
}

void WriteVersion2(const TCharacterSheet& sheet, TFileWriter& out) {
  out.Text(otv::kVersion20Text);
  for (TManeuverListId list : kCheckStringLists)
    out.Text(CheckString(sheet.Maneuvers(list)));
  out.Text(sheet.Text(F::EMan1));
  out.Text(sheet.Text(F::EPrzeznaczenie));
  out.Number(sheet.SliderPosition(TSliderField::SOS1));
  out.Number(sheet.SliderPosition(TSliderField::SOS2));
  for (TLinesField memo : kTailLineLists)
    out.LineList(sheet.Lines(memo));
}

}  // namespace

void WriteCharacterFile(const TCharacterSheet& sheet, std::ostream& out) {
  // The load reads the maneuver points as a number: a file it would refuse is not written.
  sheet.Number(F::EMan1);
  std::ostringstream bytes;
  TFileWriter file(bytes);
  WriteTraits(sheet, file);
  WriteCountersAndTexts(sheet, file);
  WriteVersion14And143(sheet, file);
  WriteVersion2(sheet, file);
  const std::string content = std::move(bytes).str();
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  out.flush();
  if (!out) throw otv::TFileError(EIO, {});
}

void WriteCharacterFile(const TCharacterSheet& sheet, const std::filesystem::path& path) {
  std::ostringstream bytes;
  WriteCharacterFile(sheet, bytes);
  otv::WriteFileAtomically(path, std::move(bytes).str());
}

}  // namespace ostrogar
