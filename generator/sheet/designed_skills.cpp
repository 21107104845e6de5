#include "generator/sheet/designed_skills.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "generator/model/trait_table.h"
#include "generator/rules/skill_rule.h"
#include "generator/sheet/skill_order.h"

namespace ostrogar {
namespace {

using enum TTraitId;

// A heading of the skill table: the attributes (or the named-slot kind) whose name it shows,
// and the card groups whose skills stand under it. A skill stands under the heading whose
// groups equal its own, so the three powers governed by two attributes are listed once.
struct TSkillHeading {
  std::uint16_t groups;
  TTraitId named;
  std::optional<TTraitId> alsoNamed = std::nullopt;
};

constexpr std::array kSkillHeadings = {
    TSkillHeading{kKondycjaGroup, Kondycja},
    TSkillHeading{kSilaGroup, Sila},
    TSkillHeading{kZmyslyGroup, Zmysly},
    TSkillHeading{kZrecznoscGroup, Zrecznosc},
    TSkillHeading{kZwinnoscGroup, Zwinnosc},
    TSkillHeading{kIntelektGroup, Intelekt},
    TSkillHeading{kOgladaGroup, Oglada},
    TSkillHeading{kWolaGroup, Wola},
    TSkillHeading{kZrecznoscGroup | kIntelektGroup, Zrecznosc, Intelekt},
    TSkillHeading{kRzemiosloBlock, Rzemioslo1},
    TSkillHeading{kSztukaBlock, Sztuka1},
    TSkillHeading{kWystepyBlock, Wystepy1},
    TSkillHeading{kWlasnaBlock, Wlasna1},
};

// The labels of the text layouts keep two old misspellings; the designed sheet spells them
// as the skill page does.
constexpr std::array kSpelledAsOnTheSkillPage = {Zbieranieinf, Ryboustwo};

// The text without its outer spaces and with every inner run of spaces made one.
std::string Tidy(std::string_view text) {
  std::string tidy;
  for (const char c : text) {
    if (c == ' ' && (tidy.empty() || tidy.back() == ' ')) continue;
    tidy += c;
  }
  if (!tidy.empty() && tidy.back() == ' ') tidy.pop_back();
  return tidy;
}

std::string HeadingText(const TSkillHeading& heading) {
  std::string text(TraitInfo(heading.named).label);
  if (heading.alsoNamed) text += " i " + std::string(TraitInfo(*heading.alsoNamed).label);
  return text;
}

// A fixed skill by its printed label; a named slot by its name, after the kind's word only where
// the heading does not already say it ("Wiedza: potwory" under Intelekt).
std::string SkillText(const TCharacterSheet& sheet, const TSkillLine& line, bool underOwnKind) {
  for (const TTraitId skill : kSpelledAsOnTheSkillPage)
    if (skill == line.skill) return std::string(TraitInfo(skill).label);
  if (!IsSlotSkill(line.skill)) return Tidy(line.label);
  const std::string name = Tidy(sheet.SlotName(line.skill));
  const std::string kind = underOwnKind ? std::string() : Tidy(line.label);
  if (name.empty()) return kind.empty() ? "(bez nazwy)" : kind.substr(0, kind.size() - 1);
  return kind.empty() ? name : kind + " " + name;
}

TSheetRow SkillRow(const TCharacterSheet& sheet, const TSkillLine& line, bool underOwnKind) {
  const TTraitId skill = line.skill;
  return {SkillText(sheet, line, underOwnKind),
          {std::to_string(sheet.TraitValue(skill))},
          IsInnate(sheet, skill)};
}

}  // namespace

std::vector<TSheetGroup> DesignedSkillGroups(const TCharacterSheet& sheet) {
  std::vector<TSheetGroup> groups;
  for (const TSkillHeading& heading : kSkillHeadings) {
    TSheetGroup group{HeadingText(heading), {}};
    const bool slotKind = IsSlotSkill(heading.named);
    for (const TSkillLine& line : SkillLines())
      if (line.groups == heading.groups && HasSkill(sheet, line.skill))
        group.rows.push_back(SkillRow(sheet, line, slotKind));
    if (!group.rows.empty()) groups.push_back(std::move(group));
  }
  return groups;
}

}  // namespace ostrogar
