/*
 * Backs the magic tab's add, remove and recolour actions. A static table indexed by TPowerKind
 * ties each kind to its catalogue, placeholder, picker field and known-names field. AddPower reads
 * the picker and keeps only the name part. It appends the name unless a case-insensitive match is
 * already known, then resets the picker. The spell list turns red when ZC is checked and the known
 * spells outnumber the Magia level.
 */
#include "generator/powers/power_lists.h"

#include <algorithm>
#include <array>

#include "common/cp1250.h"
#include "generator/powers/power_catalogues.h"

namespace ostrogar {
namespace {

// The row order must follow TPowerKind (Spells, Prayers, Signs), since PowerList indexes this
// array by the enum's value.
const std::array<TPowerList, 3>& PowerLists() {
  static const std::array<TPowerList, 3> lists = {{
      {SpellCatalogue(), "Czar", TTextField::LCzary, TLinesField::Mczary},
      {PrayerCatalogue(), "Modlitwa", TTextField::Lmodlitwa, TLinesField::MModlitwy},
      {SignCatalogue(), "Znak", TTextField::Lznak, TLinesField::Mznaki},
  }};
  return lists;
}

bool Knows(const TCharacterSheet& sheet, TLinesField known, std::string_view name) {
  const auto& names = sheet.Lines(known);
  return std::any_of(names.begin(), names.end(),
                     [&](std::string_view held) { return otv::EqualIgnoringCase(held, name); });
}

bool TooManySpells(const TCharacterSheet& sheet) {
  const auto known = static_cast<std::int64_t>(sheet.Lines(TLinesField::Mczary).size());
  return sheet.IsChecked(TCheckField::ZC) && known > sheet.TraitValue(TTraitId::Magia);
}

}  // namespace

const TPowerList& PowerList(TPowerKind kind) {
  return PowerLists()[static_cast<std::size_t>(kind)];
}

std::string NamePart(std::string_view entry) {
  const auto bracket = entry.find('[');
  if (bracket == std::string_view::npos) return std::string(entry);
  const std::string_view before = entry.substr(0, bracket);
  const std::size_t lastLength = otv::LastCharacterLength(before);
  if (lastLength == before.size()) return " ";  // the "[" is the first or second character
  return std::string(before.substr(0, before.size() - lastLength));
}

void AddPower(TCharacterSheet& sheet, TPowerKind kind) {
  const TPowerList& list = PowerList(kind);
  const std::string text = sheet.Text(list.picker);
  // An empty picker leaves everything as it is, the placeholder and the colour included.
  if (text.empty()) return;
  const bool header = text.front() == '[';
  // Headings and the placeholder itself are never added, but the recolouring and the picker reset
  // below still run for them.
  if (!header && text != list.placeholder) {
    const std::string name = NamePart(text);
    if (!Knows(sheet, list.known, name)) sheet.AppendLine(list.known, name);
  }
  // Only ever turns the list red here; showing the tab or clicking the check box brings the
  // colour back in line.
  if (kind == TPowerKind::Spells && TooManySpells(sheet)) sheet.SetRed(list.known, true);
  sheet.SetText(list.picker, list.placeholder);
}

void RemovePower(TCharacterSheet& sheet, TPowerKind kind, std::size_t index) {
  sheet.RemoveLine(PowerList(kind).known, index);
}

void RecolourSpells(TCharacterSheet& sheet) {
  sheet.SetRed(TLinesField::Mczary, TooManySpells(sheet));
}

}  // namespace ostrogar
