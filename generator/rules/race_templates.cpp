/*
 * Holds the race box entries and two tables with one column per race, attribute limits and innate
 * skill levels, and builds one race's template from them on request. RaceTemplate reads the race's
 * column in each table, keeping only non-zero cells, then adds the slot texts, the remaining
 * attribute points and the human and dryad bonuses. The tables, kPozostalePunkty and the switch in
 * SlotTexts all take the race as the same index 0 to 14 that kRaceEntries uses, so the columns
 * must stay in that order.
 */
#include "generator/rules/race_templates.h"

#include <array>

namespace ostrogar {
namespace {

using T = TTraitId;
// Races 0 to 14; entry 15, the blank character, has no column in any table.
constexpr int kTemplateCount = 15;

// The size comes from kRaceEntryCount, so listing more strings than that fails to compile.
constexpr std::array<std::string_view, kRaceEntryCount> kRaceEntries = {
    "Człowiek",
    "Ostrogar",
    "Elf",
    "Gnom",
    "Gnom (zna wspólny)",
    "Krasnolud",
    "Krasnolud (zna wspólny)",
    "Niziołek",
    "Driada",
    "Driada naturalizowana",
    "Driada naturalizowana (zna wspólny)",
    "Hamadriada",
    "Człowiek (nie uwzględnia +5 do um. wrodzonych)",
    "Półelf (Wspólny 2)",
    "Półelf (Starsza Mowa 2)",
    "Czysta postać",
};

// Attribute floors F(n) (minimum and value n) and caps Max(n), one column per race 0 to 14.
namespace attribute_table {

// A cell carries at most one limit when built by F or Max; zero in either member means no limit of
// that kind.
struct TCell {
  int floor = 0;
  int cap = 0;
};
// The empty cell: neither floor nor cap, so RaceTemplate adds nothing for it.
constexpr TCell _{};
constexpr TCell F(int level) {
  return {level, 0};
}
constexpr TCell Max(int level) {
  return {0, level};
}

// One attribute and its cell for each race, indexed by race number.
struct TRow {
  TTraitId attribute;
  std::array<TCell, kTemplateCount> races;
};

// clang-format off
constexpr TRow kRows[] = {
    //               0  1     2     3       4       5       6       7       8     9     10    11    12 13    14
    {T::Kondycja,   {_, F(3), _,    _,      _,      F(3),   F(3),   _,      _,    _,    _,    _,    _, _,    _   }},
    {T::Poruszanie, {_, _,    _,    Max(2), Max(2), Max(3), Max(3), Max(3), F(2), _,    _,    _,    _, _,    _   }},
    {T::Sila,       {_, _,    _,    Max(2), Max(2), _,      _,      Max(2), _,    _,    _,    _,    _, _,    _   }},
    {T::Zmysly,     {_, F(3), _,    _,      _,      _,      _,      _,      F(2), _,    _,    _,    _, _,    _   }},
    {T::Zrecznosc,  {_, F(2), _,    _,      _,      _,      _,      _,      F(3), F(3), F(3), F(3), _, _,    _   }},
    {T::Zwinnosc,   {_, F(2), F(3), _,      _,      _,      _,      F(3),   F(3), F(3), F(3), F(3), _, F(3), F(3)}},
    {T::Intelekt,   {_, F(2), _,    _,      _,      _,      _,      _,      _,    _,    _,    _,    _, _,    _   }},
    {T::Oglada,     {_, _,    F(3), _,      _,      Max(2), Max(2), _,      _,    _,    _,    _,    _, F(2), F(2)}},
};
// clang-format on

}  // namespace attribute_table

// Innate skills: the level is both minimum and value, one column per race 0 to 14.
namespace skill_table {

// Zero means the race gives no innate level, and RaceTemplate skips zero cells.
constexpr int _ = 0;

struct TRow {
  TTraitId skill;
  std::array<int, kTemplateCount> races;
};

// clang-format off
constexpr TRow kRows[] = {
    //                  0  1  2  3  4  5  6  7  8  9  10 11 12 13 14
    {T::Plywanie,      {_, 1, _, _, _, _, _, _, _, _, _, _, _, _, _}},
    {T::Wigor,         {1, 1, _, 1, 1, 1, 1, _, _, _, _, _, 1, 1, 1}},
    {T::Gornictwo,     {_, _, _, _, _, 1, 1, _, _, _, _, _, _, _, _}},
    {T::Nasluchiwanie, {1, 1, 1, 1, 1, _, _, 1, 1, 1, 1, 1, 1, 1, 1}},
    {T::Rzucanie,      {1, _, _, 1, 1, _, _, 2, _, _, _, _, 1, _, _}},
    {T::Sposzczeg,     {1, 1, 2, 1, 1, _, _, 1, 2, 2, 2, 2, 1, 1, 1}},
    {T::Strzelanie,    {_, _, 1, _, _, _, _, _, 3, 1, 1, 2, _, 1, 1}},
    {T::Tropienie,     {_, 1, _, _, _, _, _, _, 2, 1, 1, _, _, _, _}},
    {T::Unik,          {1, 1, 1, 3, 3, _, _, 1, 1, 1, 1, 1, 1, 1, 1}},
    {T::Widzwciem,     {_, 1, 3, 3, 3, 3, 3, _, 2, 2, 2, 2, _, 2, 2}},
    {T::Magia,         {_, _, _, _, _, _, _, _, _, _, _, 2, _, _, _}},
    {T::Walkabronia,   {1, 1, _, 1, 1, 1, 1, 1, _, _, _, _, 1, 1, 1}},
    {T::Walkawrecz,    {1, 1, _, _, _, 1, 1, _, _, _, _, _, 1, _, _}},
    {T::Unieszkod,     {_, _, _, _, _, 1, 1, _, _, _, _, _, _, _, _}},
    {T::Znaki,         {_, 1, _, _, _, _, _, _, _, _, _, _, _, _, _}},
    {T::Akrobatyka,    {_, 1, _, _, _, _, _, 1, _, _, _, _, _, _, _}},
    {T::Gibkosc,       {_, _, _, 1, 1, _, _, 1, _, _, _, _, _, _, _}},
    {T::Skradanie,     {1, 1, 2, 1, 1, _, _, 2, 2, 2, 2, _, 1, 1, 1}},
    {T::Wspinaczka,    {1, 1, _, _, _, _, _, _, _, _, _, _, 1, _, _}},
    {T::Szacowanie,    {_, _, _, _, _, 1, 1, _, _, _, _, _, _, _, _}},
    {T::Uzdrawianie,   {_, _, _, _, _, _, _, _, _, _, _, 2, _, _, _}},
    {T::Kupiectwo,     {_, _, _, _, _, 1, 1, _, _, _, _, _, _, _, _}},
    {T::Jwsp,          {2, 2, _, _, 1, _, 1, 2, _, _, 1, _, 2, 2, 1}},
    {T::Jelf,          {_, _, 2, _, _, _, _, _, 2, 2, 1, 2, _, 1, 2}},
    {T::Jkras,         {_, _, _, 2, 1, 2, 1, _, _, _, _, _, _, _, _}},
    {T::Wiedza1,       {1, 2, _, _, _, _, _, _, _, 1, 1, _, 1, 1, 1}},
    {T::Rzemioslo1,    {_, _, _, _, _, 1, 1, _, _, _, _, _, _, _, _}},
    {T::Sztuka1,       {_, _, 1, _, _, _, _, _, _, _, _, _, _, _, _}},
    {T::Wystepy1,      {_, _, 1, _, _, _, _, _, _, _, _, _, _, _, _}},
};
// clang-format on

}  // namespace skill_table

// Texts written into named skill slots by SlotTexts; one string is shared by six races and the
// other by two.
constexpr std::string_view kHomeRegion = "Rodz. okolica";
constexpr std::string_view kDwarfCraft =
    "wybierz 1: kamieniarstwo, kowalstwo, płatnerstwo, wyrób broni, złotnictwo";

// Race 2 fills two slots, races 3, 4, 7, 8 and 11 fall to the default and fill none, and any other
// index also gets none.
std::vector<TSlotText> SlotTexts(int race) {
  switch (race) {
    case 0:
    case 9:
    case 10:
    case 12:
    case 13:
    case 14:
      return {{T::Wiedza1, kHomeRegion}};
    case 1:
      return {{T::Wiedza1, "potwory"}};
    case 2:
      return {{T::Sztuka1, "xxx"}, {T::Wystepy1, "xxx"}};
    case 5:
    case 6:
      return {{T::Rzemioslo1, kDwarfCraft}};
    default:
      return {};
  }
}

// Attribute points left after the racial levels are paid. Race 13 has one point less than its
// levels (the same as race 14's) would leave; players' characters rely on that number.
constexpr std::array<std::int32_t, kTemplateCount> kPozostalePunkty = {
    26, 10, 16, 26, 26, 21, 21, 21, 12, 16, 16, 16, 26, 18, 19};

// Only this race is human, which sets czlowiek and the 5-point innate bonus.
constexpr int kHumanRace = 0;
// Only these two races get the 5 extra dryad points.
constexpr int kDryadRaces[] = {8, 11};

bool IsDryad(int race) {
  return race == kDryadRaces[0] || race == kDryadRaces[1];
}

}  // namespace

// std::array::at throws std::out_of_range for an index outside 0 to 15.
std::string_view RaceEntry(int index) {
  return kRaceEntries.at(static_cast<std::size_t>(index));
}

// Example, race 5: its attribute column gives floor Kondycja 3 and caps Poruszanie 3 and Oglada 2,
// ten innate skills including Widzwciem 3 and Jkras 2, the Rzemioslo1 slot text and 21 remaining
// points, with both bonuses 0.
std::optional<TRaceTemplate> RaceTemplate(int index) {
  // Checked before the cast to size_t, so a negative index cannot wrap into a huge column number.
  if (index < 0 || index >= kTemplateCount) return std::nullopt;
  const auto race = static_cast<std::size_t>(index);
  TRaceTemplate result;
  for (const auto& row : attribute_table::kRows) {
    const auto cell = row.races[race];
    // A cell with both members set would add to both lists; F and Max never build one.
    if (cell.floor != 0) result.attributeFloors.push_back({row.attribute, cell.floor});
    if (cell.cap != 0) result.attributeCaps.push_back({row.attribute, cell.cap});
  }
  for (const auto& row : skill_table::kRows) {
    if (row.races[race] != 0) result.skillFloors.push_back({row.skill, row.races[race]});
  }
  // Takes the int index, since SlotTexts switches on race numbers.
  result.slotTexts = SlotTexts(index);
  result.PozostalePunkty = kPozostalePunkty[race];
  result.czlowiek = index == kHumanRace;
  result.punc_poz = index == kHumanRace ? 5 : 0;
  result.driada_dod_punkty = IsDryad(index) ? 5 : 0;
  return result;
}

}  // namespace ostrogar
