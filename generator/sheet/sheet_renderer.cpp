/*
 * Turns a character sheet into styled text lines in one of two layouts, either collected into
 * TSheetLines or handed to a sink as each is written. Render clears its buffers, then writes the
 * head, the description or card body, and the tail. Every piece passes through pending_: Add
 * appends, Emit appends and writes, Blank writes whatever is pending. Each line takes style_ as it
 * stands when written. The constant tables fix the card's attribute order, the skill groups under
 * each attribute, the slot blocks and the maneuver headings.
 */
#include "generator/sheet/sheet_renderer.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/program_info.h"
#include "generator/model/counter.h"
#include "generator/model/field_catalogue.h"
#include "generator/model/trait_table.h"
#include "generator/rules/skill_budget.h"
#include "generator/rules/skill_rule.h"
#include "generator/sheet/sheet_headings.h"
#include "generator/sheet/skill_order.h"

namespace ostrogar {
namespace {

using enum TTraitId;
using enum TTextField;

constexpr std::string_view kRule = "---------------------------------------";
constexpr std::string_view kTitle = kApplicationTitle;  // the heading of the description
// Appended to a counter's line when the sheet's number for that counter is below zero.
constexpr std::string_view kAlert = " (!)";

// An attribute of the card, written by its label, with the group of skills listed under it.
struct TAttributeLine {
  TTraitId attribute;
  // A TCardGroup bit mask; SkillsOf lists every skill sharing a bit with it, so Poruszanie's 0
  // lists no skills.
  unsigned groups;
};

constexpr std::array kBodyAttributes = {
    TAttributeLine{Kondycja, kKondycjaGroup},   TAttributeLine{Poruszanie, 0},
    TAttributeLine{Sila, kSilaGroup},           TAttributeLine{Zmysly, kZmyslyGroup},
    TAttributeLine{Zrecznosc, kZrecznoscGroup}, TAttributeLine{Zwinnosc, kZwinnoscGroup},
};

constexpr std::array kMindAttributes = {
    TAttributeLine{Intelekt, kIntelektGroup},
    TAttributeLine{Oglada, kOgladaGroup},
    TAttributeLine{Wola, kWolaGroup},
};

constexpr std::array kSlotBlocks = {kRzemiosloBlock, kSztukaBlock, kWystepyBlock, kWlasnaBlock};

struct TManeuverHeading {
  TManeuverListId list;
  std::string_view heading;
};

// Maneuvers writes the lists in this order, each heading only above a list with a checked
// maneuver.
constexpr std::array kManeuverHeadings = {
    TManeuverHeading{TManeuverListId::LMan_ww, "Znane manewry w walce wręcz"},
    TManeuverHeading{TManeuverListId::LMan_wb, "Znane manewry w walce bronią"},
    TManeuverHeading{TManeuverListId::LMan_ws, "Znane manewry w strzelaniu"},
    TManeuverHeading{TManeuverListId::LMan_wr, "Znane manewry w rzucaniu"},
};

// As many spaces as the prefix has characters, so that the next line stands under its text.
std::string IndentOf(std::string_view prefix) {
  // Counts UTF-8 code points by skipping continuation bytes (10xxxxxx): "  Broń: " has nine bytes
  // but eight characters, so the indent is eight spaces.
  const auto characters = std::count_if(prefix.begin(), prefix.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  });
  return std::string(static_cast<std::size_t>(characters), ' ');
}

std::string Decimal(std::int64_t number) {
  return std::to_string(Wrap32(number));
}

std::string_view NameOnSheet(TTextField field) {
  return RowOf(field).sheetName;
}

// "  Zbroja: ", the prefix of a list's first line.
std::string ListPrefix(TLinesField field) {
  return "  " + std::string(RowOf(field).sheetName) + ": ";
}

// The text layouts write every personality value after the first in lower case, in one sentence.
std::string InSentence(std::string_view name, bool first) {
  std::string word(name);
  // Only an ASCII capital is lowered; a first letter of several UTF-8 bytes stays as it is.
  if (!first && !word.empty() && word[0] >= 'A' && word[0] <= 'Z')
    word[0] = static_cast<char>(word[0] - 'A' + 'a');
  return word;
}

}  // namespace

TSheetRenderer::TSheetRenderer(const TCharacterSheet& sheet, TSheetStamp stamp)
    : sheet_(sheet), stamp_(std::move(stamp)) {}

TSheetLines TSheetRenderer::Render(TSheetLayout layout) {
  // Both buffers are reset so one renderer can render again; exchange hands the lines out and
  // leaves lines_ empty.
  lines_ = {};
  pending_.clear();
  Head();
  if (layout == TSheetLayout::Description)
    Description();
  else
    Card();
  Tail();
  return std::exchange(lines_, {});
}

void TSheetRenderer::Render(TSheetLayout layout,
                            const std::function<void(const TSheetLine&)>& sink) {
  // The sink is borrowed for this call only; clearing it afterwards makes a later Render collect
  // lines again.
  sink_ = &sink;
  Render(layout);
  sink_ = nullptr;
}

// The room a very long line took is given back at once.
void TSheetRenderer::WritePending() {
  // The line carries the style in force now, which is why Heading sets style_ before Emit and
  // restores Plain after it.
  if (sink_ != nullptr)
    (*sink_)({pending_, style_});
  else
    lines_.push_back({pending_, style_});
  // The limit is 65536 bytes; at or below it, clear keeps the capacity for the next line.
  constexpr std::size_t kRoomKept = 1 << 16;
  if (pending_.capacity() > kRoomKept)
    std::string().swap(pending_);
  else
    pending_.clear();
}

// A memo of millions of lines is copied at once when nothing waits to join its first line.
void TSheetRenderer::EmitEach(const otv::TPackedLines& lines) {
  // The block copy needs kept lines, nothing pending and Plain style; otherwise each line goes
  // through Emit so pending text and the current style reach it, and an empty memo leaves pending
  // text pending.
  if (sink_ == nullptr && pending_.empty() && style_ == TLineStyle::Plain) {
    lines_.AppendPlain(lines);
    return;
  }
  for (const std::string_view line : lines)
    Emit(line);
}

std::string TSheetRenderer::Value(TTraitId id) const {
  return std::to_string(sheet_.TraitValue(id));
}

void TSheetRenderer::Head() {
  Emit(kRule);
  style_ = TLineStyle::Title;
  Emit(kTitle);
  style_ = TLineStyle::Plain;
  Emit("Data Wydruku:", stamp_.date, " godzina ", stamp_.time);
  Blank();
  Blank();

  // Finishes the counter's pending line: a negative value of the sheet's own counter field appends
  // " (!)", so a line ending in "-2" becomes "... -2 (!)"; otherwise it is written as it is.
  const auto alertBelowZero = [this](TTextField counter) {
    if (sheet_.Number(counter) < 0)
      Emit(kAlert);
    else
      Blank();
  };
  Emit("Punkty na cechy: ", Value(SPunkty));
  Add(NameOnSheet(EPozostalo), ": ", Text(EPozostalo));
  alertBelowZero(EPozostalo);
  Emit("Maksymalna liczba umiejętności: ", Decimal(SkillCountBudget(sheet_)));
  Add("Wybrane umiejętności: ", Decimal(SkillsChosen(sheet_)));
  alertBelowZero(EIloscU);
  Emit("Ilość punktów na umiejętności: ", Decimal(SkillPointBudget(sheet_)));
  Add(NameOnSheet(EUmiejetnosci), ": ", Text(EUmiejetnosci));
  alertBelowZero(EUmiejetnosci);
  Blank();
  Blank();

  Heading(kCharacterHeading);
  const bool profession = sheet_.IsChecked(TCheckField::CProfesja);
  // With CProfesja checked this writes "<name> - <profession>"; without it, the name and a
  // trailing space.
  Add(Text(Eimie), " ", profession ? "- " : "",
      profession ? std::string_view(Text(EProfesja)) : std::string_view());
  Blank();
  Blank();
  if (sheet_.IsChecked(TCheckField::CDolacz)) {
    Blank();
    EmitEach(sheet_.Lines(TLinesField::MinfoP));
    Blank();
  }
  Heading(NameOnSheet(ERasa));
  Emit("  ", Text(ERasa));
  Blank();
}

void TSheetRenderer::Skill(const TSkillLine& line) {
  const TTraitId skill = line.skill;
  if (!HasSkill(sheet_, skill)) return;
  const std::string value = Value(skill);
  // A slot writes label, slot name, separator and value, e.g. "  Rzemiosło: " + name + " " + "3";
  // a fixed skill's label already ends in a space.
  if (IsSlotSkill(skill))
    Add(line.label, sheet_.SlotName(skill), line.beforeValue, value);
  else
    Add(line.label, value);
  if (IsInnate(sheet_, skill)) Add(" *");
  Blank();
}

void TSheetRenderer::SkillsOf(unsigned groups) {
  // A skill is listed under every group whose bit it shares, so one with two bits appears twice on
  // the card.
  for (const TSkillLine& line : SkillLines())
    if ((line.groups & groups) != 0) Skill(line);
}

void TSheetRenderer::Description() {
  Heading(kAttributesHeading);
  // The six body attributes join into one line, ended by the Emit after Zw, and the three mind
  // attributes into a second.
  Add("  Ko: ", Value(Kondycja));
  Add("  Po: ", Value(Poruszanie));
  Add("  Si: ", Value(Sila));
  Add("  Zm: ", Value(Zmysly));
  Add("  Zr: ", Value(Zrecznosc));
  Emit("  Zw: ", Value(Zwinnosc));
  Add("  In: ", Value(Intelekt));
  Add("  Og: ", Value(Oglada));
  Emit("  Wo: ", Value(Wola));
  Blank();
  Heading(kSkillsHeading);
  for (const TSkillLine& line : SkillLines())
    Skill(line);
}

void TSheetRenderer::Card() {
  // Generic, so it takes both attribute arrays; each attribute line is followed by its skills.
  const auto attributes = [this](const auto& table) {
    for (const TAttributeLine& line : table) {
      Emit(" ", TraitInfo(line.attribute).label, ": ", Value(line.attribute));
      SkillsOf(line.groups);
    }
  };
  Heading("Cechy i Umiejętności");
  Blank();
  Heading(" ", kBodyAttributesHeading);
  Blank();
  attributes(kBodyAttributes);
  Blank();
  Heading(" ", kMindAttributesHeading);
  Blank();
  attributes(kMindAttributes);
  Blank();
  for (const unsigned block : kSlotBlocks) {
    SkillsOf(block);
    Blank();
  }
}

// The first line follows the pending prefix; every further one is indented by the prefix's
// width, so that in the fixed-pitch font every item stands under the first. An empty list
// leaves the prefix pending, and it joins whatever is written next.
void TSheetRenderer::ContinuedLines(TLinesField field) {
  const std::string prefix = ListPrefix(field);
  const std::string indent = IndentOf(prefix);
  Add(prefix);
  bool first = true;
  for (const std::string_view line : sheet_.Lines(field)) {
    Emit(first ? std::string_view() : std::string_view(indent), line);
    first = false;
  }
}

void TSheetRenderer::PowerLines(TTraitId skill, TLinesField field) {
  // Every item, the last included, ends with a comma; with an empty list the closing Blank writes
  // the prefix as a line of its own, unlike ContinuedLines.
  if (!HasSkill(sheet_, skill)) return;
  const std::string prefix = ListPrefix(field);
  const std::string indent = IndentOf(prefix);
  Add(prefix);
  bool first = true;
  for (const std::string_view item : sheet_.Lines(field)) {
    Emit(first ? std::string_view() : std::string_view(indent), item, ",");
    first = false;
  }
  Blank();
}

// The texts of a block's fields, "6/12/18/23".
void TSheetRenderer::Values(const TFieldGroup& group) {
  for (const TTextField field : group)
    Add(field == *group.begin() ? "" : "/", Text(field));
}

// "  Obrona (dystans/broń/wręcz) 3/5/4": the names of the block, then its values.
void TSheetRenderer::Defences(const TFieldGroup& group) {
  Add("  Obrona (");
  for (const TTextField field : group)
    Add(field == *group.begin() ? "" : "/", NameOnSheet(field));
  Add(") ");
  Values(group);
  Blank();
}

void TSheetRenderer::Maneuvers() {
  for (const TManeuverHeading& entry : kManeuverHeadings) {
    const TManeuverList& list = sheet_.Maneuvers(entry.list);
    // Counting only to the shorter of items and records keeps both indexes in range.
    const std::size_t count = std::min(list.items.size(), list.records.size());
    bool headed = false;
    for (std::size_t i = 0; i < count; ++i) {
      if (!list.items[i].checkMark) continue;
      // exchange yields false only the first time, so the heading comes just before the first
      // checked maneuver, and a list with none checked writes nothing.
      if (!std::exchange(headed, true)) Heading(entry.heading);
      Emit("  ", list.records[i].Name, ",");
    }
  }
}

void TSheetRenderer::Tail() {
  Emit(" ", kInnateFootnote);
  Blank();
  Heading(kPersonality.heading);
  for (const TTextField value : kPersonality) {
    const bool first = value == *kPersonality.begin();
    // The first value opens with two spaces, later ones follow ", " in lower case: "  A (3), b
    // (2)".
    Add(first ? "  " : ", ", InSentence(NameOnSheet(value), first), " (", Text(value), ")");
  }
  Blank();
  Blank();
  Heading(NameOnSheet(EPrzeznaczenie));
  Emit("  ", Text(EPrzeznaczenie));
  Blank();
  Heading(kHealthStages.heading);
  Add("  ", Text(EZyw), " (");
  Values(kHealthStages);
  Emit(")");
  Blank();
  Heading(RowOf(TLinesField::MWypos).sheetName);
  for (const std::string_view line : sheet_.Lines(TLinesField::MWypos))
    Emit("  ", line);
  Blank();
  Heading("Walka");
  Defences(kPhysicalDefences);
  ContinuedLines(TLinesField::MZbroja);
  ContinuedLines(TLinesField::MBron);
  // PW is left out when its text is exactly "0"; PM below is always written.
  if (Text(EPW) != "0") Emit("  ", RowOf(EPW).abbreviation, ": ", Text(EPW));
  Blank();
  Heading("Magia");
  Defences(kMagicalDefences);
  PowerLines(Magia, TLinesField::Mczary);
  PowerLines(Modlitwy, TLinesField::MModlitwy);
  PowerLines(Znaki, TLinesField::Mznaki);
  Emit("  ", RowOf(EPM).abbreviation, ": ", Text(EPM));
  Blank();
  // The two blank lines follow whether or not maneuvers were listed.
  if (Text(EMan1) != "0") Maneuvers();
  Blank();
  Blank();
  Heading("Pozostałe współczynniki");
  for (const TTextField value : kMovementAndLoad)
    Emit("  ", NameOnSheet(value), " ", Text(value), " ", RowOf(value).unit);
  // These are lines of two spaces, not empty lines, so StyledSheet gives them a run.
  Emit("  ");
  Emit("  ");
  if (sheet_.IsChecked(TCheckField::CDolacz)) {
    Blank();
    EmitEach(sheet_.Lines(TLinesField::MInfo));
    Blank();
  }
}

TSheetLines RenderSheet(const TCharacterSheet& sheet, TSheetLayout layout,
                        const TSheetStamp& stamp) {
  return TSheetRenderer(sheet, stamp).Render(layout);
}

void RenderSheet(const TCharacterSheet& sheet, TSheetLayout layout, const TSheetStamp& stamp,
                 const std::function<void(const TSheetLine&)>& sink) {
  TSheetRenderer(sheet, stamp).Render(layout, sink);
}

}  // namespace ostrogar
