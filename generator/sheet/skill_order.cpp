/*
 * Holds the table of skill lines the sheet writes, in its order, with each skill's label, card
 * groups and slot separator, and checks that table at compile time. SkillLines is the only way
 * out, a view of the constant table; the renderer walks it whole for the description layout and
 * filters it by group bits for the card.
 */
#include "generator/sheet/skill_order.h"

#include <array>

namespace ostrogar {
namespace {

using enum TTraitId;

// Magia, Modlitwy and Znaki carry both bits, so the card lists them under the Zrecznosc attribute
// and again under Intelekt.
constexpr std::uint16_t kMagicGroups = kZrecznoscGroup | kIntelektGroup;

// clang-format off
constexpr std::array kSkillLines = {
  TSkillLine{Akrobatyka, "  Akrobatyka ", kZwinnoscGroup},
  TSkillLine{Alchemia, "  Alchemia ", kIntelektGroup},
  TSkillLine{Astrologia, "  Astrologia ", kIntelektGroup},
  TSkillLine{Charaktryzacja, "  Charakteryzacja ", kZrecznoscGroup},
  TSkillLine{Cwaniactwo, "  Cwaniactwo ", kIntelektGroup},
  TSkillLine{Celf, "  Czytanie i pisanie: Starsza mowa ", kIntelektGroup},
  TSkillLine{Ckras, "  Czytanie i pisanie: język ojczysty ", kIntelektGroup},
  TSkillLine{Cwsp, "  Czytanie i pisanie: wspólny ", kIntelektGroup},
  TSkillLine{Czytzruchuwarg, "  Czytanie z ruchu warg ", kZmyslyGroup},
  TSkillLine{Dociekliwosc, "  Dociekliwość ", kWolaGroup},
  TSkillLine{Dowodzenie, "  Dowodzenie ", kOgladaGroup},
  TSkillLine{Dyplomacja, "  Dyplomacja ", kOgladaGroup},
  TSkillLine{Ekonomia, "  Ekonomia ", kIntelektGroup},
  TSkillLine{Empatia, "  Empatia ", kZmyslyGroup},
  TSkillLine{Etykieta, "  Etykieta ", kOgladaGroup},
  TSkillLine{Falszowanie, "  Fałszowanie ", kZrecznoscGroup},
  TSkillLine{geografia, "  Geografia ", kIntelektGroup},
  TSkillLine{Gibkosc, "  Gibkość ", kZwinnoscGroup},
  TSkillLine{Gornictwo, "  Górnictwo ", kSilaGroup},
  TSkillLine{Hazard, "  Hazard ", kIntelektGroup},
  TSkillLine{Jezdziectwo, "  Jeździectwo ", kZwinnoscGroup},
  TSkillLine{Jelf, "  Języki: starsza mowa ", kIntelektGroup},
  TSkillLine{Jkras, "  Języki:  język ojczysty ", kIntelektGroup},
  TSkillLine{Jwsp, "  Języki: wspólny ", kIntelektGroup},
  TSkillLine{Koncentracja, "  Koncentracja ", kWolaGroup},
  TSkillLine{Kupiectwo, "  Kupiectwo ", kWolaGroup},
  TSkillLine{Magia, "  Magia ", kMagicGroups},
  TSkillLine{Modlitwy, "  Modlitwy ", kMagicGroups},
  TSkillLine{Nasluchiwanie, "  Nasłuchiwanie ", kZmyslyGroup},
  TSkillLine{Plywanie, "  Pływanie ", kKondycjaGroup},
  TSkillLine{Polowanie, "  Polowanie ", kZmyslyGroup},
  TSkillLine{Powozenie, "  Powożenie ", kZwinnoscGroup},
  TSkillLine{Przekupstwo, "  Przekupstwo ", kWolaGroup},
  TSkillLine{Przemiawianie, "  Przemawianie ", kOgladaGroup},
  TSkillLine{Przenikliwosc, "  Przenikliwość ", kWolaGroup},
  TSkillLine{Przeszukiwanie, "  Przeszukiwanie ", kZmyslyGroup},
  TSkillLine{Przetrwanie, "  Przetrwanie ", kIntelektGroup},
  TSkillLine{Rozmawianie, "  Rozmawianie ", kOgladaGroup},
  TSkillLine{Ryboustwo, "  Rybołóstwo ", kZwinnoscGroup},
  TSkillLine{Rzemioslo1, "  Rzemiosło: ", kRzemiosloBlock, " "},
  TSkillLine{Rzemioslo2, "  Rzemiosło: ", kRzemiosloBlock, " "},
  TSkillLine{Rzemioslo3, "  Rzemiosło: ", kRzemiosloBlock, " "},
  TSkillLine{Rzemioslo4, "  Rzemiosło: ", kRzemiosloBlock, " "},
  TSkillLine{Rzezanie, "  Rzezanie mieszków ", kZrecznoscGroup},
  TSkillLine{Rzucanie, "  Rzucanie ", kZmyslyGroup},
  TSkillLine{Skradanie, "  Skradanie ", kZwinnoscGroup},
  TSkillLine{Sposzczeg, "  Spostrzegawczość ", kZmyslyGroup},
  TSkillLine{Strzelanie, "  Strzelanie ", kZmyslyGroup},
  TSkillLine{Szacowanie, "  Szacowanie ", kIntelektGroup},
  TSkillLine{Szelmostwo, "  Szelmostwo ", kWolaGroup},
  TSkillLine{Sztuka1, "  Sztuka: ", kSztukaBlock, " "},
  TSkillLine{Sztuka2, "  Sztuka: ", kSztukaBlock, " "},
  TSkillLine{Sztuka3, "  Sztuka: ", kSztukaBlock, " "},
  TSkillLine{Sztuka4, "  Sztuka: ", kSztukaBlock, " "},
  TSkillLine{Taktyka, "  Taktyka ", kIntelektGroup},
  TSkillLine{Tortury, "  Tortury ", kZmyslyGroup},
  TSkillLine{Tropienie, "  Tropienie ", kZmyslyGroup},
  TSkillLine{Unieszkod, "  Unieszkodliwianie pułapek ", kZrecznoscGroup},
  TSkillLine{Unik, "  Unik ", kZmyslyGroup},
  TSkillLine{Uzdrawianie, "  Uzdrawianie ", kIntelektGroup},
  TSkillLine{Walkabronia, "  Walka bronią ", kZrecznoscGroup},
  TSkillLine{Walkawrecz, "  Walka wręcz ", kZrecznoscGroup},
  TSkillLine{Widzwciem, "  Widzenie w ciemnościach ", kZmyslyGroup},
  TSkillLine{Wiedza1, "  Wiedza: ", kIntelektGroup, " "},
  TSkillLine{Wiedza2, "  Wiedza: ", kIntelektGroup, "  "},
  TSkillLine{Wiedza3, "  Wiedza: ", kIntelektGroup, "  "},
  TSkillLine{Wiedza4, "  Wiedza: ", kIntelektGroup, "  "},
  TSkillLine{Wigor, "  Wigor ", kKondycjaGroup},
  TSkillLine{Wlamywanie, "  Włamywanie ", kZrecznoscGroup},
  TSkillLine{Wspinaczka, "  Wspinaczka ", kZwinnoscGroup},
  TSkillLine{Wystepy1, "  Występy: ", kWystepyBlock, " "},
  TSkillLine{Wystepy2, "  Występy: ", kWystepyBlock, "  "},
  TSkillLine{Wystepy3, "  Występy: ", kWystepyBlock, "  "},
  TSkillLine{Wystepy4, "  Występy: ", kWystepyBlock, "  "},
  TSkillLine{Zastraszanie, "  Zastraszanie ", kOgladaGroup},
  TSkillLine{Zbieranieinf, "  Zbieranie informacji ", kIntelektGroup},
  TSkillLine{Zeglarstwo, "  Żeglarstwo ", kIntelektGroup},
  TSkillLine{ZimnaKrew, "  Zimna krew ", kWolaGroup},
  TSkillLine{Znaki, "  Znaki ostrogarskie ", kMagicGroups},
  TSkillLine{Wlasna1, "  ", kWlasnaBlock, " "},
  TSkillLine{Wlasna2, "  ", kWlasnaBlock, " "},
  TSkillLine{wlasna3, "  ", kWlasnaBlock, " "},
  TSkillLine{Wlasna4, "  ", kWlasnaBlock, " "},
};
// clang-format on

// Every skill stands in the table exactly once; only the named slots carry a separator.
constexpr bool ListsEverySkillOnce() {
  // One counter per trait position; the extra slot leaves room for a Position equal to
  // kTraitCount.
  std::array<int, kTraitCount + 1> seen{};
  for (const TSkillLine& line : kSkillLines) {
    // A row fails if its trait is not a skill, or if the post-increment shows its position was
    // already counted.
    if (!IsSkill(line.skill) || seen[static_cast<std::size_t>(Position(line.skill))]++ != 0)
      return false;
    // A slot must have a separator and a fixed skill none; since this passes, the Wiedza rows,
    // which carry one, count as slot skills although they stand in the Intelekt group rather than
    // a block.
    if (IsSlotSkill(line.skill) == line.beforeValue.empty()) return false;
    // No row may have an empty mask; as the card walks all twelve group bits, every skill the
    // character has appears somewhere on the card.
    if (line.groups == 0) return false;
  }
  // With no duplicates, this pins the listed skills to kTraitCount - 9, so changing the number of
  // traits without changing the table stops the build.
  return kSkillLines.size() == kTraitCount - 9;
}
// Any broken rule becomes a compile error rather than a wrong sheet.
static_assert(ListsEverySkillOnce());

}  // namespace

std::span<const TSkillLine> SkillLines() {
  // The span views the static array and stays valid for the whole run.
  return kSkillLines;
}

}  // namespace ostrogar
