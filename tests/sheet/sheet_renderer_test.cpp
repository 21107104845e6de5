/*
 * Tests how a character sheet is rendered as styled text lines in the Description and Card
 * layouts. Golden files hold the whole output for a blank and a rich character, while the
 * SheetCases table checks chosen runs of consecutive lines, prefixes that must not begin any line,
 * and further lines that may stand anywhere. Every render passes kStamp, so the print date line
 * stays the same from run to run. Other tests check that rendering leaves the sheet unchanged,
 * that the line-by-line overload agrees with the list overload, and how SheetStampOf formats a
 * local time.
 */
#include "generator/sheet/sheet_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "generator/sheet/sheet_stamp.h"
#include "tests/sheet/sheet_characters.h"

namespace ostrogar {
namespace {

using T = TTraitId;
using F = TTextField;
using L = TLinesField;
using testing::kStamp;
using testing::TRuledSheet;
// Short aliases that keep the case table readable.
constexpr auto kUp = TStepDirection::StepUp;
constexpr auto kDescription = TSheetLayout::Description;
constexpr auto kCard = TSheetLayout::Card;

// A golden file shows one sheet line per line, behind the mark of its style: "T|" title,
// "H|" heading, " |" plain. OSTROGAR_UPDATE_GOLDEN=1 rewrites the files from the renderer.
std::string Marked(const TSheetLines& lines) {
  std::string text;
  for (const TSheetLine& line : lines) {
    // Any style other than Title or Heading, Plain among them, gets " |", so a changed style shows
    // up as a changed first column in a golden diff.
    text += line.style == TLineStyle::Title     ? "T|"
            : line.style == TLineStyle::Heading ? "H|"
                                                : " |";
    text += line.text;
    text += '\n';
  }
  return text;
}

// Drops the styles and keeps the texts, which are all that run and prefix matching need.
std::vector<std::string> Texts(const TSheetLines& lines) {
  std::vector<std::string> texts;
  for (const TSheetLine& line : lines)
    texts.emplace_back(line.text);
  return texts;
}

void ExpectGolden(const TSheetLines& lines, const std::string& name) {
  // OSTROGAR_TEST_DATA must be defined when the tests are built, and it names the directory that
  // holds the sheets folder.
  const std::string path = std::string(OSTROGAR_TEST_DATA) + "/sheets/" + name;
  // Any value of the variable rewrites the file, because only its presence is tested. The
  // temporary stream is flushed and closed at the end of this statement, before the file is read
  // back, so an update run always compares equal.
  if (std::getenv("OSTROGAR_UPDATE_GOLDEN") != nullptr) std::ofstream(path) << Marked(lines);
  std::ifstream in(path);
  // A missing golden file fails here instead of being compared as empty text.
  ASSERT_TRUE(in) << path;
  std::ostringstream golden;
  golden << in.rdbuf();
  EXPECT_EQ(Marked(lines), golden.str()) << name;
}

TEST(SheetRenderer, BlankCharacterMatchesTheGoldenSheets) {
  TRuledSheet sheet;
  ExpectGolden(RenderSheet(sheet, kDescription, kStamp), "blank_description.txt");
  ExpectGolden(RenderSheet(sheet, kCard, kStamp), "blank_card.txt");
}

TEST(SheetRenderer, RichCharacterMatchesTheGoldenSheets) {
  TRuledSheet sheet;
  testing::BuildRichCharacter(sheet);
  ExpectGolden(RenderSheet(sheet, kDescription, kStamp), "rich_description.txt");
  ExpectGolden(RenderSheet(sheet, kCard, kStamp), "rich_card.txt");
}

TEST(SheetRenderer, TitleAndHeadingsCarryTheirStyles) {
  TRuledSheet sheet;
  const TSheetLines rendered = RenderSheet(sheet, kDescription, kStamp);
  const std::vector<TSheetLine> lines(rendered.begin(), rendered.end());
  EXPECT_EQ(lines[1], (TSheetLine{"Ostrogar: Tarvenia - Kadrelin", TLineStyle::Title}));
  EXPECT_EQ(lines[2].text, "Data Wydruku:13.12.2026 godzina 11:45:07");
  for (const TSheetLine& line : lines) {
    // Matches only lines whose whole text is one of the two section names.
    if (line.text == "Postać" || line.text == "Walka") {
      EXPECT_EQ(line.style, TLineStyle::Heading);
    }
  }
}

TEST(SheetRenderer, RenderingLeavesTheCharacterAndGivesTheSameTextAgainAndLineByLine) {
  TRuledSheet sheet;
  testing::BuildRichCharacter(sheet);
  const TSheetLines first = RenderSheet(sheet, kDescription, kStamp);
  // The Card render in between must leave the sheet unchanged, so a third Description render still
  // equals the first.
  RenderSheet(sheet, kCard, kStamp);
  EXPECT_EQ(RenderSheet(sheet, kDescription, kStamp), first);
  for (const TSheetLayout layout : {kDescription, kCard}) {
    TSheetLines given;
    // The callback overload hands over one line at a time, and collecting those lines must give
    // exactly the list that the returning overload gives for the same layout.
    RenderSheet(sheet, layout, kStamp, [&given](const TSheetLine& line) { given.push_back(line); });
    EXPECT_EQ(given, RenderSheet(sheet, layout, kStamp));
  }
}

// One table case. Its checks are repeated for each listed layout, each against its own rendering.
struct TSheetCase {
  const char* name;
  std::function<void(TRuledSheet&)> setUp;
  std::vector<TSheetLayout> layouts;
  std::vector<std::string> expected;      // consecutive lines somewhere in the sheet
  std::vector<std::string> absent = {};   // texts that must not start any line of the sheet
  std::vector<std::string> present = {};  // further lines anywhere in the sheet
};

// True when run appears as consecutive entries of lines. An empty run always matches, because
// std::search returns the start for an empty pattern.
bool HasRun(const std::vector<std::string>& lines, const std::vector<std::string>& run) {
  return std::search(lines.begin(), lines.end(), run.begin(), run.end()) != lines.end();
}

class SheetCases : public ::testing::TestWithParam<TSheetCase> {};

TEST_P(SheetCases, WritesTheExpectedLines) {
  const TSheetCase& sheetCase = GetParam();
  TRuledSheet sheet;
  sheetCase.setUp(sheet);
  for (TSheetLayout layout : sheetCase.layouts) {
    const std::vector<std::string> lines = Texts(RenderSheet(sheet, layout, kStamp));
    // On failure the whole marked rendering is printed, so the missing run can be found by eye.
    EXPECT_TRUE(HasRun(lines, sheetCase.expected)) << "layout " << static_cast<int>(layout) << ":\n"
                                                   << Marked(RenderSheet(sheet, layout, kStamp));
    for (const std::string& line : sheetCase.present)
      EXPECT_TRUE(HasRun(lines, {line})) << line;
    // Entries in absent are prefixes: "  Czary" rejects both "  Czary: Knebel," and "  Czary: ".
    for (const std::string& prefix : sheetCase.absent)
      EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.starts_with(prefix);
      })) << prefix;
  }
}

// gtest finds this through argument-dependent lookup and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const TSheetCase& sheetCase, std::ostream* out) {
  *out << sheetCase.name;
}

void NoChange(TRuledSheet&) {}

// Empties both the armour list and the weapon list. Two cases use this.
void NoArms(TRuledSheet& sheet) {
  sheet.SetLines(L::MZbroja, {});
  sheet.SetLines(L::MBron, {});
}

const std::vector<TSheetLayout> kBoth = {kDescription, kCard};

// The last lambda names each test after the case's name field, so names must be unique and usable
// as test names.
INSTANTIATE_TEST_SUITE_P(
    Joins, SheetCases,
    ::testing::Values(
        TSheetCase{"NoSkillEntriesOnAFreshSheet", NoChange, {kDescription},
                   {"Umiejętności", " * Umiejętności otrzymane dzięki rasie"}},
        TSheetCase{"NineAttributeLinesOnAFreshCard", NoChange, {kCard},
                   {" Kondycja: 1", " Poruszanie: 1", " Siła: 1", " Zmysły: 1", " Zręczność: 1",
                    " Zwinność: 1", "", " Cechy Ducha", "",
                    " Intelekt: 1", " Ogłada: 1", " Wola: 1", "", "", "", "", "",
                    " * Umiejętności otrzymane dzięki rasie"}},
        TSheetCase{"NegativeCountersGetTheMark",
                   [](TRuledSheet& s) {
                     // Each counter set below zero here is printed with "(!)" after it. The
                     // chosen-skill line follows 3 minus EIloscU, the maximum in both this case
                     // and the next: 3 at 0, and 4 at -1, which is over the maximum and so also
                     // marked.
                     s.SetText(F::EPozostalo, "-2");
                     s.SetText(F::EIloscU, "-1");
                     s.SetText(F::EUmiejetnosci, "-3");
                   },
                   kBoth,
                   {"Nie wykorzystane: -2 (!)", "Maksymalna liczba umiejętności: 3",
                    "Wybrane umiejętności: 4 (!)", "Ilość punktów na umiejętności: 21",
                    "Pozostało punktów: -3 (!)"}},
        TSheetCase{"ZeroCountersEndWithTheirNumber",
                   [](TRuledSheet& s) {
                     // At zero the counters end in their plain number, with no mark.
                     s.SetText(F::EPozostalo, "0");
                     s.SetText(F::EIloscU, "0");
                     s.SetText(F::EUmiejetnosci, "0");
                   },
                   {kDescription},
                   {"Nie wykorzystane: 0", "Maksymalna liczba umiejętności: 3",
                    "Wybrane umiejętności: 3", "Ilość punktów na umiejętności: 21",
                    "Pozostało punktów: 0"}},
        TSheetCase{"MaximaFollowIntelektAndWola",
                   [](TRuledSheet& s) {
                     // One Intelekt step and two Wola steps raise the maximum from 3 to 6 and the
                     // skill points from 21 to 30, against a fresh sheet.
                     s.Click(T::Intelekt, kUp);
                     s.Click(T::Wola, kUp, 2);
                   },
                   {kDescription},
                   {"Maksymalna liczba umiejętności: 6"},
                   {},
                   {"Ilość punktów na umiejętności: 30"}},
        TSheetCase{"NameLineWithoutProfession",
                   [](TRuledSheet& s) { s.SetText(F::EProfesja, "Mag"); },
                   {kDescription},
                   {"Postać", "Anonim ", "", "Rasa", "  Czysta postać", ""}},
        TSheetCase{"NameLineWithProfession",
                   [](TRuledSheet& s) {
                     // With CProfesja checked, " - Mag" follows the name.
                     s.SetText(F::EProfesja, "Mag");
                     s.SetChecked(TCheckField::CProfesja, true);
                   },
                   {kDescription},
                   {"Postać", "Anonim - Mag", "", "Rasa"}},
        TSheetCase{"OpeningTextUnderTheName",
                   [](TRuledSheet& s) {
                     // The opening text shows only with CDolacz checked, after two empty lines
                     // below the name.
                     s.SetChecked(TCheckField::CDolacz, true);
                     s.SetLines(L::MinfoP, {"Pierwsza", "Druga"});
                   },
                   {kDescription},
                   {"Anonim ", "", "", "Pierwsza", "Druga", "", "Rasa"}},
        TSheetCase{"NamedSlotsAndTheirSpaces",
                   [](TRuledSheet& s) {
                     // Only the Rzemiosło line is required here. The two Wiedza strings are
                     // prefixes that no line may begin with, and they differ in spacing from the
                     // lines that the next case expects.
                     s.Click(T::Rzemioslo1, kUp, 2);
                     s.Click(T::Wiedza1, kUp);
                     s.Click(T::Wiedza2, kUp);
                     s.SetSlotName(T::Wiedza1, "zioła");
                     s.SetSlotName(T::Wiedza2, "potwory");
                   },
                   {kDescription},
                   {"  Rzemiosło:  2"},
                   {"  Wiedza: zioła  ", "  Wiedza: potwory 1"}},
        TSheetCase{"WiedzaSlotsInTheirPlaces",
                   [](TRuledSheet& s) {
                     s.Click(T::Wiedza1, kUp);
                     s.Click(T::Wiedza2, kUp);
                     s.SetSlotName(T::Wiedza1, "zioła");
                     s.SetSlotName(T::Wiedza2, "potwory");
                   },
                   kBoth,
                   {"  Wiedza: zioła 1", "  Wiedza: potwory  1"}},
        TSheetCase{"RacialSkillIsMarkedInBothLayouts",
                   [](TRuledSheet& s) {
                     // A skill whose value equals its minimum is marked with " *" in both layouts.
                     s.SetTraitMin(T::Strzelanie, 1);
                     s.SetTraitValue(T::Strzelanie, 1);
                   },
                   kBoth,
                   {"  Strzelanie 1 *"}},
        TSheetCase{"BoughtSkillAndForcedNotInnateAreNotMarked",
                   [](TRuledSheet& s) {
                     // SetNieWrodzona keeps the same skill, with its value equal to its minimum,
                     // from being marked, and a skill raised by a click is not marked either.
                     s.SetTraitMin(T::Sposzczeg, 1);
                     s.SetTraitValue(T::Sposzczeg, 1);
                     s.SetNieWrodzona(T::Sposzczeg, 1);
                     s.Click(T::Strzelanie, kUp);
                   },
                   kBoth,
                   {"  Spostrzegawczość 1", "  Strzelanie 1"}},
        TSheetCase{"CardListsDyplomacjaUnderOglada",
                   [](TRuledSheet& s) {
                     // On the card, skills stand indented under their attribute, so Dociekliwość
                     // comes after the " Wola: 1" line.
                     for (T skill : {T::Dowodzenie, T::Dyplomacja, T::Etykieta, T::Dociekliwosc})
                       s.Click(skill, kUp);
                   },
                   {kCard},
                   {" Ogłada: 1", "  Dowodzenie 1", "  Dyplomacja 1", "  Etykieta 1",
                    " Wola: 1", "  Dociekliwość 1"}},
        TSheetCase{"CardListsMagicUnderTwoAttributes",
                   [](TRuledSheet& s) {
                     // Magia is listed twice on the card, under Zręczność and under Intelekt.
                     s.Click(T::Magia, kUp);
                     s.Click(T::Walkawrecz, kUp);
                     s.Click(T::Alchemia, kUp);
                   },
                   {kCard},
                   {" Zręczność: 1", "  Magia 1", "  Walka wręcz 1", " Zwinność: 1", "",
                    " Cechy Ducha", "", " Intelekt: 1", "  Alchemia 1", "  Magia 1",
                    " Ogłada: 1"}},
        TSheetCase{"ArmourLinesStandUnderTheFirst",
                   [](TRuledSheet& s) {
                     // Continuation lines line up under the first item. "  Zbroja: " is 10
                     // characters, so "Hełm" follows ten spaces, and "  Broń: " is 8, so "Łuk"
                     // follows eight. With PW at "0", the run ends in an empty line after the last
                     // weapon.
                     s.SetLines(L::MZbroja, {"Kolczuga", "Hełm"});
                     s.SetLines(L::MBron, {"Miecz", "Łuk", "Nóż"});
                     s.SetText(F::EPW, "0");
                   },
                   {kDescription},
                   {"  Zbroja: Kolczuga", "          Hełm", "  Broń: Miecz", "        Łuk",
                    "        Nóż", ""}},
        TSheetCase{"EmptyArmourJoinsTheWeapon",
                   [](TRuledSheet& s) {
                     // An empty armour list leaves "  Zbroja: " with nothing after it, and the
                     // weapon goes on in the same line, followed by the PW line.
                     s.SetLines(L::MZbroja, {});
                     s.SetLines(L::MBron, {"Miecz"});
                   },
                   {kDescription},
                   {"  Zbroja:   Broń: Miecz", "  PW: 4", ""}},
        TSheetCase{"EmptyArmourAndWeaponJoinTheCombatPoints",
                   [](TRuledSheet& s) {
                     NoArms(s);
                     // With no weapon either, the PW value of 5 joins that same line too.
                     s.SetText(F::EPW, "5");
                   },
                   {kDescription},
                   {"  Zbroja:   Broń:   PW: 5", "", "Magia"}},
        TSheetCase{"EmptyArmourAndWeaponWithoutCombatPoints",
                   [](TRuledSheet& s) {
                     NoArms(s);
                     // With PW at "0" no PW text is written, so the joined line ends after "Broń:
                     // ".
                     s.SetText(F::EPW, "0");
                   },
                   {kDescription},
                   {"  Zbroja:   Broń: ", "Magia"}},
        TSheetCase{"SpellsEndInCommasUnderTheFirst",
                   [](TRuledSheet& s) {
                     // Each spell and sign ends in a comma. "Grot," is indented nine spaces to
                     // stand under "Knebel", which is the width of "  Czary: ".
                     s.Click(T::Magia, kUp);
                     s.SetLines(L::Mczary, {"Knebel", "Grot"});
                     s.Click(T::Znaki, kUp);
                     s.SetLines(L::Mznaki, {"Znak Aruna"});
                     s.SetText(F::EPM, "7");
                   },
                   {kDescription},
                   {"  Czary: Knebel,", "         Grot,", "", "  Znaki: Znak Aruna,", "",
                    "  PM: 7"}},
        TSheetCase{"MagiaWithoutSpellsWritesThePrefixAlone",
                   [](TRuledSheet& s) {
                     // Magia with no spells writes the "  Czary: " prefix alone.
                     s.Click(T::Magia, kUp);
                     s.SetText(F::EPM, "3");
                   },
                   {kDescription},
                   {"  Czary: ", "  PM: 3"}},
        TSheetCase{"NoSpellLineWithoutMagia",
                   [](TRuledSheet& s) { s.SetLines(L::Mczary, {"Knebel"}); },
                   {kDescription},
                   {"  Obrona (czary/modlitwy/znaki) 1/1/1", "  PM: 4"},
                   {"  Czary"}},
        TSheetCase{"ManeuversNeedSpentPoints",
                   [](TRuledSheet& s) {
                     // A checked manoeuvre is listed only when EMan1 is not "0". Here it is "0",
                     // so neither the heading nor "  Chwyt" starts any line.
                     s.SetManeuverCatalogue(TManeuverListId::LMan_ww, {{"Chwyt", 3, 1}});
                     s.SetManeuverCheckMark(TManeuverListId::LMan_ww, 0, true);
                     s.SetText(F::EMan1, "0");
                   },
                   {kDescription},
                   {"  PM: 4", "", "", "", "Pozostałe współczynniki"},
                   {"Znane manewry", "  Chwyt"}},
        TSheetCase{"ManeuversPrintTheirCatalogueNames",
                   [](TRuledSheet& s) {
                     using M = TManeuverListId;
                     // The card prints the catalogue name of each checked entry: index 1 of the
                     // LMan_wr list is "Rzut z obrotu", so "Rzut" is not printed.
                     s.SetManeuverCatalogue(M::LMan_ww, {{"Chwyt", 3, 1}});
                     s.SetManeuverCatalogue(M::LMan_wr,
                                            {{"Rzut", 1, 1}, {"Rzut z obrotu", 2, 1}});
                     s.SetManeuverCheckMark(M::LMan_ww, 0, true);
                     s.SetManeuverCheckMark(M::LMan_wr, 1, true);
                     s.SetText(F::EMan1, "5");
                   },
                   {kCard},
                   {"", "Znane manewry w walce wręcz", "  Chwyt,", "Znane manewry w rzucaniu",
                    "  Rzut z obrotu,", "", "", "Pozostałe współczynniki"}},
        TSheetCase{"ClosingTextAtTheEnd",
                   [](TRuledSheet& s) {
                     // The closing text is printed only with CDolacz checked, and it comes after
                     // the carrying-limit line and two indented blank lines.
                     s.SetChecked(TCheckField::CDolacz, true);
                     s.SetLines(L::MInfo, {"Koniec"});
                   },
                   {kDescription},
                   {"  Udźwig maksymalny 40 kg", "  ", "  ", "", "Koniec", ""}}),
    [](const ::testing::TestParamInfo<TSheetCase>& param) { return param.param.name; });

// The window and otvsheet write one local date and time, whatever the desktop's formats.
TEST(SheetStamp, DayMonthYearAndTheTimeToTheSecond) {
  // std::tm counts months from 0 and years from 1900, so month 11 is December and 126 is 2026. The
  // expected text shows the day, hour and minute padded to two digits: 3 becomes "03", 9 becomes
  // "09", and 5 becomes "05".
  std::tm local{};
  local.tm_year = 2026 - 1900;
  local.tm_mon = 11;
  local.tm_mday = 3;
  local.tm_hour = 9;
  local.tm_min = 5;
  local.tm_sec = 7;
  const TSheetStamp stamp = SheetStampOf(local);
  EXPECT_EQ(stamp.date, "03.12.2026");
  EXPECT_EQ(stamp.time, "09:05:07");
}

}  // namespace
}  // namespace ostrogar
