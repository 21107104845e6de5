#include "generator/sheet/sheet_renderer.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/program_info.h"
#include "generator/model/counter.h"
#include "generator/rules/skill_budget.h"
#include "generator/sheet/skill_order.h"

namespace ostrogar {
namespace {

using enum TTraitId;
using enum TTextField;

constexpr std::string_view kRule = "---------------------------------------";
constexpr std::string_view kTitle = kApplicationTitle;  // the heading of the description
constexpr std::string_view kAlert = " (!)";

struct TAttributeLine {
  TTraitId attribute;
  std::string_view text;
  unsigned groups;
};

constexpr std::array kBodyAttributes = {
    TAttributeLine{Kondycja, " Kondycja: ", kKondycjaGroup},
    TAttributeLine{Poruszanie, " Poruszanie: ", 0},
    TAttributeLine{Sila, " Siła: ", kSilaGroup},
    TAttributeLine{Zmysly, " Zmysły: ", kZmyslyGroup},
    TAttributeLine{Zrecznosc, " Zręczność: ", kZrecznoscGroup},
    TAttributeLine{Zwinnosc, " Zwinność: ", kZwinnoscGroup},
};

constexpr std::array kMindAttributes = {
    TAttributeLine{Intelekt, " Intelekt: ", kIntelektGroup},
    TAttributeLine{Oglada, " Ogłada: ", kOgladaGroup},
    TAttributeLine{Wola, " Wola: ", kWolaGroup},
};

constexpr std::array kSlotBlocks = {kRzemiosloBlock, kSztukaBlock, kWystepyBlock, kWlasnaBlock};

struct TManeuverHeading {
  TManeuverListId list;
  std::string_view heading;
};

constexpr std::array kManeuverHeadings = {
    TManeuverHeading{TManeuverListId::LMan_ww, "Znane manewry w walce wręcz"},
    TManeuverHeading{TManeuverListId::LMan_wb, "Znane manewry w walce bronią"},
    TManeuverHeading{TManeuverListId::LMan_ws, "Znane manewry w strzelaniu"},
    TManeuverHeading{TManeuverListId::LMan_wr, "Znane manewry w rzucaniu"},
};

// As many spaces as the prefix has characters, so that the next line stands under its text.
std::string IndentOf(std::string_view prefix) {
  const auto characters = std::count_if(prefix.begin(), prefix.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  });
  return std::string(static_cast<std::size_t>(characters), ' ');
}

std::string Decimal(std::int64_t number) {
  return std::to_string(Wrap32(number));
}

}  // namespace

TSheetRenderer::TSheetRenderer(const TCharacterSheet& sheet, TSheetStamp stamp)
    : sheet_(sheet), stamp_(std::move(stamp)) {}

TSheetLines TSheetRenderer::Render(TSheetLayout layout) {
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
  sink_ = &sink;
  Render(layout);
  sink_ = nullptr;
}

// The room a very long line took is given back at once.
void TSheetRenderer::WritePending() {
  if (sink_ != nullptr)
    (*sink_)({pending_, style_});
  else
    lines_.push_back({pending_, style_});
  constexpr std::size_t kRoomKept = 1 << 16;
  if (pending_.capacity() > kRoomKept)
    std::string().swap(pending_);
  else
    pending_.clear();
}

// A memo of millions of lines is copied at once when nothing waits to join its first line.
void TSheetRenderer::EmitEach(const otv::TPackedLines& lines) {
  if (sink_ == nullptr && pending_.empty() && style_ == TLineStyle::Plain) {
    lines_.AppendPlain(lines);
    return;
  }
  for (const std::string_view line : lines)
    Emit(line);
}

void TSheetRenderer::Heading(std::string_view text) {
  style_ = TLineStyle::Heading;
  Emit(text);
  style_ = TLineStyle::Plain;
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

  const std::int64_t skillsInAll = SkillCountBudget(sheet_);
  const auto alertBelowZero = [this](TTextField counter) {
    if (sheet_.Number(counter) < 0)
      Emit(kAlert);
    else
      Blank();
  };
  Emit("Punkty na cechy: ", Value(SPunkty));
  Add("Nie wykorzystane: ", Text(EPozostalo));
  alertBelowZero(EPozostalo);
  Emit("Maksymalna liczba umiejętności: ", Decimal(skillsInAll));
  Add("Wybrane umiejętności: ", Decimal(skillsInAll - sheet_.Number(EIloscU)));
  alertBelowZero(EIloscU);
  Emit("Ilość punktów na umiejętności: ", Decimal(SkillPointBudget(sheet_)));
  Add("Pozostało punktów: ", Text(EUmiejetnosci));
  alertBelowZero(EUmiejetnosci);
  Blank();
  Blank();

  Heading("Postać");
  const bool profession = sheet_.IsChecked(TCheckField::CProfesja);
  Add(Text(Eimie), " ", profession ? "- " : "",
      profession ? std::string_view(Text(EProfesja)) : std::string_view());
  Blank();
  Blank();
  if (sheet_.IsChecked(TCheckField::CDolacz)) {
    Blank();
    EmitEach(sheet_.Lines(TLinesField::MinfoP));
    Blank();
  }
  Heading("Rasa");
  Emit("  ", Text(ERasa));
  Blank();
}

void TSheetRenderer::Skill(const TSkillLine& line) {
  const TTraitId skill = line.skill;
  const int value = sheet_.TraitValue(skill);
  if (value == 0) return;
  if (IsSlotSkill(skill))
    Add(line.label, sheet_.SlotName(skill), line.beforeValue, std::to_string(value));
  else
    Add(line.label, std::to_string(value));
  // A skill the race gave: it has a floor and no loaded file marked it as not innate.
  if (sheet_.TraitMin(skill) != 0 && sheet_.NieWrodzona(skill) == 0) Add(" *");
  Blank();
}

void TSheetRenderer::SkillsOf(unsigned groups) {
  for (const TSkillLine& line : SkillLines())
    if ((line.groups & groups) != 0) Skill(line);
}

void TSheetRenderer::Description() {
  Heading("Cechy");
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
  Heading("Umiejętności");
  for (const TSkillLine& line : SkillLines())
    Skill(line);
}

void TSheetRenderer::Card() {
  const auto attributes = [this](const auto& table) {
    for (const TAttributeLine& line : table) {
      Emit(line.text, Value(line.attribute));
      SkillsOf(line.groups);
    }
  };
  Heading("Cechy i Umiejętności");
  Blank();
  Heading(" Cechy Ciała");
  Blank();
  attributes(kBodyAttributes);
  Blank();
  Heading(" Cechy Ducha");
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
void TSheetRenderer::ContinuedLines(std::string_view prefix, TLinesField field) {
  const std::string indent = IndentOf(prefix);
  Add(prefix);
  bool first = true;
  for (const std::string_view line : sheet_.Lines(field)) {
    Emit(first ? std::string_view() : std::string_view(indent), line);
    first = false;
  }
}

void TSheetRenderer::PowerLines(TTraitId skill, std::string_view prefix, TLinesField field) {
  if (sheet_.TraitValue(skill) == 0) return;
  const std::string indent = IndentOf(prefix);
  Add(prefix);
  bool first = true;
  for (const std::string_view item : sheet_.Lines(field)) {
    Emit(first ? std::string_view() : std::string_view(indent), item, ",");
    first = false;
  }
  Blank();
}

void TSheetRenderer::Maneuvers() {
  for (const TManeuverHeading& entry : kManeuverHeadings) {
    const TManeuverList& list = sheet_.Maneuvers(entry.list);
    const std::size_t count = std::min(list.items.size(), list.records.size());
    bool headed = false;
    for (std::size_t i = 0; i < count; ++i) {
      if (!list.items[i].checkMark) continue;
      if (!std::exchange(headed, true)) Heading(entry.heading);
      Emit("  ", list.records[i].Name, ",");
    }
  }
}

void TSheetRenderer::Tail() {
  Emit(" * Umiejętności otrzymane dzięki rasie");
  Blank();
  Heading("Osobowość");
  Emit("  Przygoda (", Text(Lprzygoda), "), reputacja (", Text(Lreputacja), "), honor (",
       Text(LHon), ")");
  Blank();
  Heading("Przeznaczenie");
  Emit("  ", Text(EPrzeznaczenie));
  Blank();
  Heading("Żywotność i stany zdrowia");
  Emit("  ", Text(EZyw), " (", Text(EZdrowy), "/", Text(EPoobijany), "/", Text(EPokaleczony), "/",
       Text(EUmierajacy), ")");
  Blank();
  Heading("Wyposażenie");
  for (const std::string_view line : sheet_.Lines(TLinesField::MWypos))
    Emit("  ", line);
  Blank();
  Heading("Walka");
  Emit("  Obrona (dystans/broń/wręcz) ", Text(FD), "/", Text(FB), "/", Text(FW));
  ContinuedLines("  Zbroja: ", TLinesField::MZbroja);
  ContinuedLines("  Broń: ", TLinesField::MBron);
  if (Text(EPW) != "0") Emit("  PW: ", Text(EPW));
  Blank();
  Heading("Magia");
  Emit("  Obrona (czary/modlitwy/znaki) ", Text(MC), "/", Text(MM), "/", Text(MZ));
  PowerLines(Magia, "  Czary: ", TLinesField::Mczary);
  PowerLines(Modlitwy, "  Modlitwy: ", TLinesField::MModlitwy);
  PowerLines(Znaki, "  Znaki: ", TLinesField::Mznaki);
  Emit("  PM: ", Text(EPM));
  Blank();
  if (Text(EMan1) != "0") Maneuvers();
  Blank();
  Blank();
  Heading("Pozostałe współczynniki");
  Emit("  Szybkość marszu ", Text(Eszm), " km/8h");
  Emit("  Szybkość w walce ", Text(Eszybw), " m/rundę");
  Emit("  Udźwig ", Text(Eudzw), " kg");
  Emit("  Udźwig maksymalny ", Text(Eudzwm), " kg");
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
