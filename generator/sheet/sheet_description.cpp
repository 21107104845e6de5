#include "generator/sheet/sheet_description.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/integer_text.h"
#include "generator/model/trait_table.h"
#include "generator/powers/maneuver_tab.h"
#include "generator/sheet/designed_skills.h"

namespace ostrogar {
namespace {

using enum TTraitId;
using enum TTextField;
using S = TSheetSectionId;

// More boxes than this in one health stage come only from an edited file; the stage then shows
// its threshold alone.
constexpr int kMostBoxesPerStage = 100;

struct TNamedField {
  TTextField field;
  std::string_view label;
};

constexpr std::array kPersonality = {
    TNamedField{Lprzygoda, "Przygoda"},
    TNamedField{Lreputacja, "Reputacja"},
    TNamedField{LHon, "Honor"},
};

constexpr std::array kHealthStages = {
    TNamedField{EZdrowy, "Zdrowy"},
    TNamedField{EPoobijany, "Poobijany"},
    TNamedField{EPokaleczony, "Pokaleczony"},
    TNamedField{EUmierajacy, "Umierający"},
};

// The rows of the derived values under their headings, in the order of the box.
struct TDerivedRow {
  std::string_view heading;
  std::string_view text;
  TTextField field;
  std::string_view unit = "";
};

constexpr std::array kDerivedRows = {
    TDerivedRow{"Obrona fizyczna", "dystans (D)", FD},
    TDerivedRow{"Obrona fizyczna", "broń (B)", FB},
    TDerivedRow{"Obrona fizyczna", "wręcz (W)", FW},
    TDerivedRow{"Obrona magiczna", "czary (C)", MC},
    TDerivedRow{"Obrona magiczna", "modlitwy (M)", MM},
    TDerivedRow{"Obrona magiczna", "znaki (Z)", MZ},
    TDerivedRow{"Punkty", "Punkty Walki (PW)", EPW},
    TDerivedRow{"Punkty", "Punkty Mocy (PM)", EPM},
    TDerivedRow{"Ruch i udźwig", "Szybkość marszu", Eszm, " km/8h"},
    TDerivedRow{"Ruch i udźwig", "Szybkość w walce", Eszybw, " m/rundę"},
    TDerivedRow{"Ruch i udźwig", "Udźwig", Eudzw, " kg"},
    TDerivedRow{"Ruch i udźwig", "Udźwig maksymalny", Eudzwm, " kg"},
};

struct TPowerGroup {
  TTraitId skill;
  TLinesField list;
  std::string_view heading;
};

constexpr std::array kPowerGroups = {
    TPowerGroup{Magia, TLinesField::Mczary, "Czary"},
    TPowerGroup{Modlitwy, TLinesField::MModlitwy, "Modlitwy"},
    TPowerGroup{Znaki, TLinesField::Mznaki, "Znaki"},
};

struct TLinesSection {
  TSheetSectionId id;
  TLinesField field;
  std::string_view heading;
};

constexpr std::array kBelongings = {
    TLinesSection{S::Weapons, TLinesField::MBron, "Broń"},
    TLinesSection{S::Armour, TLinesField::MZbroja, "Zbroja"},
    TLinesSection{S::Equipment, TLinesField::MWypos, "Wyposażenie"},
};

// The one reader of whole numbers: "12abc" is no number.
int NumberOr0(const std::string& text) {
  return static_cast<int>(otv::ParseInteger(text, otv::kRangeOf<int>).value_or(0));
}

std::vector<TSheetRow> TextRows(const otv::TPackedLines& lines) {
  std::vector<TSheetRow> rows;
  for (const std::string_view line : lines)
    if (line.find_first_not_of(' ') != std::string_view::npos)
      rows.push_back({std::string(line), {}, false});
  return rows;
}

TSheetSection CharacterSection(const TCharacterSheet& sheet) {
  TSheetSection section{S::Character, "Postać", {}, {}, {}, {}, {}};
  section.values.push_back({"Rasa", sheet.Text(ERasa), TValueWidth::Normal});
  if (sheet.IsChecked(TCheckField::CProfesja))
    section.values.push_back({"Profesja", sheet.Text(EProfesja), TValueWidth::Normal});
  for (const TNamedField& value : kPersonality)
    section.values.push_back(
        {std::string(value.label), sheet.Text(value.field), TValueWidth::Narrow});
  section.values.push_back({"Przeznaczenie", sheet.Text(EPrzeznaczenie), TValueWidth::Wide});
  return section;
}

TSheetSection AttributesSection(const TCharacterSheet& sheet) {
  TSheetSection section{S::Attributes, "Cechy", {}, {"Wartość", "Min.", "Maks."}, {}, {}, {}};
  for (const TTraitId attribute : ostrogar::Attributes()) {
    if (attribute == Kondycja) section.groups.push_back({"Cechy Ciała", {}});
    if (attribute == Intelekt) section.groups.push_back({"Cechy Ducha", {}});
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
  for (const TDerivedRow& row : kDerivedRows) {
    if (section.groups.empty() || section.groups.back().heading != row.heading)
      section.groups.push_back({std::string(row.heading), {}});
    section.groups.back().rows.push_back(
        {std::string(row.text), {sheet.Text(row.field) + std::string(row.unit)}, false});
  }
  return section;
}

// The stages are running sums of the vitality: each holds the points between its threshold and
// the one before.
TSheetSection VitalitySection(const TCharacterSheet& sheet) {
  TSheetSection section{S::Vitality, "Żywotność i stany zdrowia", {}, {}, {}, {}, {}};
  section.values.push_back({"Żywotność", sheet.Text(EZyw), TValueWidth::Narrow});
  int before = 0;
  for (const TNamedField& stage : kHealthStages) {
    const int limit = NumberOr0(sheet.Text(stage.field));
    const int boxes = std::max(0, limit - before);
    section.tracks.push_back({std::string(stage.label), sheet.Text(stage.field),
                              boxes > kMostBoxesPerStage ? 0 : boxes});
    before = std::max(before, limit);
  }
  return section;
}

TSheetSection SkillsSection(const TCharacterSheet& sheet) {
  TSheetSection section{S::Skills, "Umiejętności", {}, {}, DesignedSkillGroups(sheet), {}, {}};
  const auto marked = [](const TSheetGroup& group) {
    return std::any_of(group.rows.begin(), group.rows.end(),
                       [](const TSheetRow& row) { return row.marked; });
  };
  if (std::any_of(section.groups.begin(), section.groups.end(), marked))
    section.footnote = "* Umiejętności otrzymane dzięki rasie";
  return section;
}

TSheetSection ManeuversSection(const TCharacterSheet& sheet) {
  TSheetSection section{S::Maneuvers, "Manewry", {}, {"Koszt"}, {}, {}, {}};
  for (std::size_t kind = 0; kind < kManeuverListCount; ++kind) {
    const auto listId = static_cast<TManeuverListId>(kind);
    const TManeuverList& list = sheet.Maneuvers(listId);
    TSheetGroup group{std::string(TraitInfo(GoverningSkill(listId)).label), {}};
    const std::size_t count = std::min(list.items.size(), list.records.size());
    for (std::size_t i = 0; i < count; ++i)
      if (list.items[i].checkMark)
        group.rows.push_back(
            {std::string(list.records[i].Name), {std::to_string(list.records[i].Cost)}, false});
    if (!group.rows.empty()) section.groups.push_back(std::move(group));
  }
  return section;
}

// Spells, prayers and signs count while their skill is above 0, as on the text sheet.
TSheetSection PowersSection(const TCharacterSheet& sheet) {
  TSheetSection section{S::Powers, "Czary, modlitwy i znaki", {}, {}, {}, {}, {}};
  for (const TPowerGroup& power : kPowerGroups) {
    if (sheet.TraitValue(power.skill) <= 0) continue;
    TSheetGroup group{std::string(power.heading), TextRows(sheet.Lines(power.list))};
    if (!group.rows.empty()) section.groups.push_back(std::move(group));
  }
  return section;
}

TSheetSection BelongingsSection(const TCharacterSheet& sheet, const TLinesSection& belongings) {
  return {belongings.id,
          std::string(belongings.heading),
          {},
          {},
          {{"", TextRows(sheet.Lines(belongings.field))}},
          {},
          {}};
}

// The two free texts of the notes page, when the player chose to print them.
TSheetSection NotesSection(const TCharacterSheet& sheet) {
  TSheetSection section{S::Notes, "Notatki", {}, {}, {{"", {}}}, {}, {}};
  if (!sheet.IsChecked(TCheckField::CDolacz)) return section;
  for (const TLinesField field : {TLinesField::MinfoP, TLinesField::MInfo})
    for (TSheetRow& row : TextRows(sheet.Lines(field)))
      section.groups.front().rows.push_back(std::move(row));
  return section;
}

bool HasContent(const TSheetSection& section) {
  return !section.values.empty() || !section.tracks.empty() ||
         std::any_of(section.groups.begin(), section.groups.end(),
                     [](const TSheetGroup& group) { return !group.rows.empty(); });
}

}  // namespace

TSheetDescription DescribeSheet(const TCharacterSheet& sheet) {
  TSheetDescription description{sheet.Text(Eimie), {}};
  const auto add = [&description](TSheetSection section) {
    if (HasContent(section) || section.id == S::Notes)
      description.sections.push_back(std::move(section));
  };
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
