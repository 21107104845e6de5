/*
 * Builds the description of the designed sheet from a character sheet. Each section builder reads
 * one part of the character and returns a section with its heading, values, tracks, groups of rows
 * and footnote, as that part needs. Free-text lists become rows through TextRows, and health
 * stages become tracks whose box counts come from HealthStagePoints. DescribeSheet calls the
 * builders in page order and keeps a section only when it has something to show, the notes
 * excepted. The builders only read the sheet and share no state, so their order matters only for
 * the order of the sections.
 */
#include "generator/sheet/sheet_description.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/integer_text.h"
#include "generator/model/field_catalogue.h"
#include "generator/model/trait_table.h"
#include "generator/powers/maneuver_tab.h"
#include "generator/rules/derived_values.h"
#include "generator/rules/skill_rule.h"
#include "generator/sheet/designed_skills.h"
#include "generator/sheet/sheet_headings.h"

namespace ostrogar {
namespace {

using enum TTraitId;
using enum TTextField;
using S = TSheetSectionId;

// More boxes than this in one health stage come only from an edited file; the stage then shows
// its threshold alone.
constexpr int kMostBoxesPerStage = 100;

// A skill and the lines field that lists its powers; PowersSection shows a list only while the
// character has that skill.
struct TPowerGroup {
  TTraitId skill;
  TLinesField list;
};

constexpr std::array kPowerGroups = {
    TPowerGroup{Magia, TLinesField::Mczary},
    TPowerGroup{Modlitwy, TLinesField::MModlitwy},
    TPowerGroup{Znaki, TLinesField::Mznaki},
};

struct TLinesSection {
  TSheetSectionId id;
  TLinesField field;
};

// Each of these lists becomes a section of its own, added in this order.
constexpr std::array kBelongings = {
    TLinesSection{S::Weapons, TLinesField::MBron},
    TLinesSection{S::Armour, TLinesField::MZbroja},
    TLinesSection{S::Equipment, TLinesField::MWypos},
};

template <typename Field>
std::string NameOnSheet(Field field) {
  return std::string(RowOf(field).sheetName);
}

// "dystans (D)": the name with its short form, where it has one.
std::string DerivedName(TTextField field) {
  const std::string_view abbreviation = RowOf(field).abbreviation;
  if (abbreviation.empty()) return NameOnSheet(field);
  return NameOnSheet(field) + " (" + std::string(abbreviation) + ")";
}

// "24 km/8h": the value with its unit, where it has one.
std::string ValueWithUnit(const TCharacterSheet& sheet, TTextField field) {
  const std::string_view unit = RowOf(field).unit;
  if (unit.empty()) return sheet.Text(field);
  return sheet.Text(field) + " " + std::string(unit);
}

// The one reader of whole numbers: "12abc" is no number.
int NumberOr0(const std::string& text) {
  // Parses within the range of int; text that is not a whole number in that range reads as 0, so
  // an edited field gives a threshold of 0 instead of failing.
  return static_cast<int>(otv::ParseInteger(text, otv::kRangeOf<int>).value_or(0));
}

// Keeps the lines holding at least one non-space character, so a line of spaces gives no row; rows
// made here have no cells and are never marked.
std::vector<TSheetRow> TextRows(const otv::TPackedLines& lines) {
  std::vector<TSheetRow> rows;
  for (const std::string_view line : lines)
    if (line.find_first_not_of(' ') != std::string_view::npos)
      rows.push_back({std::string(line), {}, false});
  return rows;
}

TSheetSection CharacterSection(const TCharacterSheet& sheet) {
  TSheetSection section{S::Character, std::string(kCharacterHeading), {}, {}, {}, {}, {}};
  section.values.push_back({NameOnSheet(ERasa), sheet.Text(ERasa), TValueWidth::Normal});
  // The profession is shown only while its check field is set.
  if (sheet.IsChecked(TCheckField::CProfesja))
    section.values.push_back({NameOnSheet(EProfesja), sheet.Text(EProfesja), TValueWidth::Normal});
  for (const TTextField value : kPersonality)
    section.values.push_back({NameOnSheet(value), sheet.Text(value), TValueWidth::Narrow});
  section.values.push_back(
      {NameOnSheet(EPrzeznaczenie), sheet.Text(EPrzeznaczenie), TValueWidth::Wide});
  return section;
}

TSheetSection AttributesSection(const TCharacterSheet& sheet) {
  TSheetSection section{
      S::Attributes, std::string(kAttributesHeading), {}, {"Wartość", "Min.", "Maks."}, {}, {}, {}};
  for (const TTraitId attribute : ostrogar::Attributes()) {
    // Rows go into the last group, so the first attribute listed must be Kondycja: before it there
    // is no group to append to.
    if (attribute == Kondycja) section.groups.push_back({std::string(kBodyAttributesHeading), {}});
    if (attribute == Intelekt) section.groups.push_back({std::string(kMindAttributesHeading), {}});
    // Three cells per row, in the order of the column headings: value, minimum, maximum.
    section.groups.back().rows.push_back(
        {std::string(TraitInfo(attribute).label),
         {std::to_string(sheet.TraitValue(attribute)), std::to_string(sheet.TraitMin(attribute)),
          std::to_string(sheet.TraitMax(attribute))},
         false});
  }
  return section;
}

TSheetSection DerivedSection(const TCharacterSheet& sheet) {
  TSheetSection section{S::Derived, "Współczynniki", {}, {}, {}, {}, {}};
  for (const TFieldGroup& group : kDerivedGroups) {
    section.groups.push_back({std::string(group.heading), {}});
    // One row per field of the group, named with its short form where it has one and valued with
    // its unit.
    for (const TTextField field : group)
      section.groups.back().rows.push_back(
          {DerivedName(field), {ValueWithUnit(sheet, field)}, false});
  }
  return section;
}

// Each stage shows as many boxes as it holds points.
TSheetSection VitalitySection(const TCharacterSheet& sheet) {
  TSheetSection section{S::Vitality, std::string(kHealthStages.heading), {}, {}, {}, {}, {}};
  section.values.push_back({NameOnSheet(EZyw), sheet.Text(EZyw), TValueWidth::Narrow});
  // Keeps the loop below from writing past `limits`.
  static_assert(kHealthStages.count == kHealthStageCount);
  std::array<std::int32_t, kHealthStageCount> limits{};
  std::size_t stage = 0;
  for (const TTextField field : kHealthStages)
    limits[stage++] = NumberOr0(sheet.Text(field));
  // The thresholds are read in the order of kHealthStages, and `points` gives each stage's count
  // in that same order.
  const auto points = HealthStagePoints(limits);
  stage = 0;
  for (const TTextField field : kHealthStages) {
    const std::int64_t boxes = points[stage++];
    // The count stays 64-bit until after the comparison, so a huge count cannot wrap before it is
    // checked. For example, 12 points give 12 boxes, while 150 points give 0.
    section.tracks.push_back({NameOnSheet(field), sheet.Text(field),
                              boxes > kMostBoxesPerStage ? 0 : static_cast<int>(boxes)});
  }
  return section;
}

TSheetSection SkillsSection(const TCharacterSheet& sheet) {
  TSheetSection section{
      S::Skills, std::string(kSkillsHeading), {}, {}, DesignedSkillGroups(sheet), {}, {}};
  // A group counts when any of its rows is marked; one such row anywhere adds the footnote to the
  // section.
  const auto marked = [](const TSheetGroup& group) {
    return std::any_of(group.rows.begin(), group.rows.end(),
                       [](const TSheetRow& row) { return row.marked; });
  };
  if (std::any_of(section.groups.begin(), section.groups.end(), marked))
    section.footnote = kInnateFootnote;
  return section;
}

TSheetSection ManeuversSection(const TCharacterSheet& sheet) {
  TSheetSection section{S::Maneuvers, "Manewry", {}, {"Koszt"}, {}, {}, {}};
  for (std::size_t kind = 0; kind < kManeuverListCount; ++kind) {
    const auto listId = static_cast<TManeuverListId>(kind);
    const TManeuverList& list = sheet.Maneuvers(listId);
    TSheetGroup group{std::string(TraitInfo(GoverningSkill(listId)).label), {}};
    // The shorter of the two lists bounds the loop, so lists of different lengths are never read
    // past either end.
    const std::size_t count = std::min(list.items.size(), list.records.size());
    for (std::size_t i = 0; i < count; ++i)
      if (list.items[i].checkMark)
        group.rows.push_back(
            {std::string(list.records[i].Name), {std::to_string(list.records[i].Cost)}, false});
    // A list with no checked maneuver gives no group; with no groups at all the section is dropped
    // by DescribeSheet.
    if (!group.rows.empty()) section.groups.push_back(std::move(group));
  }
  return section;
}

// Spells, prayers and signs count while the character has their skill, as on the text sheet.
TSheetSection PowersSection(const TCharacterSheet& sheet) {
  TSheetSection section{S::Powers, "Czary, modlitwy i znaki", {}, {}, {}, {}, {}};
  for (const TPowerGroup& power : kPowerGroups) {
    if (!HasSkill(sheet, power.skill)) continue;
    // The group is headed by the list's name on the sheet and holds its non-blank lines.
    TSheetGroup group{NameOnSheet(power.list), TextRows(sheet.Lines(power.list))};
    if (!group.rows.empty()) section.groups.push_back(std::move(group));
  }
  return section;
}

// One unnamed group of the list's non-blank lines, under the field's name on the sheet.
TSheetSection BelongingsSection(const TCharacterSheet& sheet, const TLinesSection& belongings) {
  return {belongings.id,
          NameOnSheet(belongings.field),
          {},
          {},
          {{"", TextRows(sheet.Lines(belongings.field))}},
          {},
          {}};
}

// The two free texts of the notes page, when the player chose to print them.
TSheetSection NotesSection(const TCharacterSheet& sheet) {
  // The single unnamed group always exists, so the rows of both texts have one group to go into.
  TSheetSection section{S::Notes, "Notatki", {}, {}, {{"", {}}}, {}, {}};
  // When printing is not chosen, the notes stay empty; DescribeSheet keeps them anyway.
  if (!sheet.IsChecked(TCheckField::CDolacz)) return section;
  // The rows of MinfoP come first, then those of MInfo, all in one group.
  for (const TLinesField field : {TLinesField::MinfoP, TLinesField::MInfo})
    for (TSheetRow& row : TextRows(sheet.Lines(field)))
      section.groups.front().rows.push_back(std::move(row));
  return section;
}

bool HasContent(const TSheetSection& section) {
  // Any value or track counts as content, but groups count only when some group has a row; a
  // heading or footnote alone is not content.
  return !section.values.empty() || !section.tracks.empty() ||
         std::any_of(section.groups.begin(), section.groups.end(),
                     [](const TSheetGroup& group) { return !group.rows.empty(); });
}

}  // namespace

TSheetDescription DescribeSheet(const TCharacterSheet& sheet) {
  // The description starts with the character's name and no sections.
  TSheetDescription description{sheet.Text(Eimie), {}};
  const auto add = [&description](TSheetSection section) {
    if (HasContent(section) || section.id == S::Notes)
      description.sections.push_back(std::move(section));
  };
  // The order of these calls is the order of the sections in the description.
  add(CharacterSection(sheet));
  add(AttributesSection(sheet));
  add(DerivedSection(sheet));
  add(VitalitySection(sheet));
  add(SkillsSection(sheet));
  add(ManeuversSection(sheet));
  add(PowersSection(sheet));
  for (const TLinesSection& belongings : kBelongings)
    add(BelongingsSection(sheet, belongings));
  add(NotesSection(sheet));
  return description;
}

}  // namespace ostrogar
