/*
 * Tests DescribeSheet, which turns a sheet into ordered sections of labelled values, tracks and
 * grouped rows. It checks the rich character's content under its Polish headings and derived
 * values taken from their own fields. It checks vitality stages as box tracks, a blank character
 * that keeps its fixed sections but no empty lists, and odd values that must still read sensibly.
 * Find and Group look up by id and heading and return null when absent, so a test can show that
 * something is left out.
 */
#include "generator/sheet/sheet_description.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

#include "tests/sheet/sheet_characters.h"

namespace ostrogar {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using S = TSheetSectionId;
using T = TTraitId;
using F = TTextField;
using L = TLinesField;
using testing::TRuledSheet;

const TSheetSection* Find(const TSheetDescription& description, S id) {
  for (const TSheetSection& section : description.sections)
    if (section.id == id) return &section;
  return nullptr;
}

const TSheetGroup* Group(const TSheetSection& section, std::string_view heading) {
  for (const TSheetGroup& group : section.groups)
    if (group.heading == heading) return &group;
  return nullptr;
}

// Section ids in order, so the whole expected order can be compared at once.
std::vector<S> Ids(const TSheetDescription& description) {
  std::vector<S> ids;
  for (const TSheetSection& section : description.sections)
    ids.push_back(section.id);
  return ids;
}

TEST(SheetDescription, ShowsWhatTheRichCharacterHasUnderItsHeadings) {
  TRuledSheet sheet;
  testing::BuildRichCharacter(sheet);
  const TSheetDescription description = DescribeSheet(sheet);

  EXPECT_EQ(description.name, "Borgil");
  // All eleven sections appear because the rich character has skills, maneuvers and spells; the
  // blank character below lacks those three.
  EXPECT_THAT(Ids(description),
              ElementsAre(S::Character, S::Attributes, S::Derived, S::Vitality, S::Skills,
                          S::Maneuvers, S::Powers, S::Weapons, S::Armour, S::Equipment, S::Notes));
  // Profesja is present with CProfesja checked; a blank sheet skips it. BuildRichCharacter sets
  // none of the three numbers, so they come from the rules. Single numbers are Narrow and the long
  // destiny text is Wide.
  EXPECT_THAT(Find(description, S::Character)->values,
              ElementsAre(TSheetValue{"Rasa", "Krasnolud", TValueWidth::Normal},
                          TSheetValue{"Profesja", "Kowal", TValueWidth::Normal},
                          TSheetValue{"Przygoda", "4", TValueWidth::Narrow},
                          TSheetValue{"Reputacja", "3", TValueWidth::Narrow},
                          TSheetValue{"Honor", "2", TValueWidth::Narrow},
                          TSheetValue{"Przeznaczenie", "Zemsta na smoku Żmijowej Góry",
                                      TValueWidth::Wide}));

  const TSheetSection& attributes = *Find(description, S::Attributes);
  EXPECT_THAT(attributes.columns, ElementsAre("Wartość", "Min.", "Maks."));
  // A row holds its text, one string per column (value, minimum, maximum here) and the racial
  // mark.
  EXPECT_EQ(attributes.groups.at(0).rows.at(0), (TSheetRow{"Kondycja", {"3", "3", "4"}, false}));
  EXPECT_EQ(Group(attributes, "Cechy Ducha")->rows.at(0).text, "Intelekt");

  // Magia stands once, under the two attributes that govern it; the named slots show their
  // names, and the race's skills are marked.
  const TSheetSection& skills = *Find(description, S::Skills);
  // The race's skill carries the mark, while Strzelanie was bought with a click and does not.
  EXPECT_THAT(Group(skills, "Zmysły")->rows,
              ElementsAre(TSheetRow{"Strzelanie", {"1"}, false},
                          TSheetRow{"Widzenie w ciemnościach", {"3"}, true}));
  EXPECT_THAT(Group(skills, "Zręczność i Intelekt")->rows,
              ElementsAre(TSheetRow{"Magia", {"1"}, false}));
  // A named Wiedza slot reads as kind, colon, name. The craft slot shows its name alone and is
  // marked as racial.
  EXPECT_EQ(Group(skills, "Intelekt")->rows.back(), (TSheetRow{"Wiedza: potwory", {"1"}, false}));
  EXPECT_THAT(Group(skills, "Rzemiosło")->rows, ElementsAre(TSheetRow{"kowalstwo", {"1"}, true}));
  EXPECT_THAT(Group(skills, "Własne umiejętności")->rows,
              ElementsAre(TSheetRow{"Kaligrafia", {"1"}, false}));
  EXPECT_EQ(Group(skills, "Kondycja")->rows.at(0).text, "Wigor");
  EXPECT_EQ(skills.footnote, "* Umiejętności otrzymane dzięki rasie");

  const TSheetSection& maneuvers = *Find(description, S::Maneuvers);
  EXPECT_THAT(maneuvers.columns, ElementsAre("Koszt"));
  EXPECT_THAT(Group(maneuvers, "Walka wręcz")->rows,
              ElementsAre(TSheetRow{"Chwyt", {"3"}, false}, TSheetRow{"Podcięcie", {"2"}, false}));
  EXPECT_THAT(Group(maneuvers, "Strzelanie")->rows,
              ElementsAre(TSheetRow{"Strzał mierzony", {"2"}, false}));
  // A list with no ticked maneuver gives no group: Finta is catalogued but never ticked.
  EXPECT_EQ(Group(maneuvers, "Walka bronią"), nullptr);

  // Spell lines lose their bracketed numbers, so Knebel [30/5/0] becomes the row Knebel with no
  // numbers.
  EXPECT_THAT(Find(description, S::Powers)->groups,
              ElementsAre(TSheetGroup{"Czary", {{"Knebel", {}, false}, {"Grot", {}, false}}}));
  EXPECT_THAT(Find(description, S::Armour)->groups.at(0).rows,
              ElementsAre(TSheetRow{"Kolczuga", {}, false}, TSheetRow{"Hełm", {}, false}));
  // Notes holds MinfoP's lines first, then MInfo's.
  EXPECT_THAT(Find(description, S::Notes)->groups.at(0).rows,
              ElementsAre(TSheetRow{"Syn kowala z Gór Sinych.", {}, false},
                          TSheetRow{"Nie ufa elfom.", {}, false},
                          TSheetRow{"Dług: 40 złotych monet.", {}, false}));
}

TEST(SheetDescription, DerivedValuesAndHealthStagesComeFromTheirFields) {
  TRuledSheet sheet;
  testing::BuildRichCharacter(sheet);
  const TSheetDescription description = DescribeSheet(sheet);

  const TSheetSection& derived = *Find(description, S::Derived);
  // Expected values are read from the sheet's own fields, so the test holds whatever the rules
  // compute for them.
  EXPECT_THAT(Group(derived, "Obrona fizyczna")->rows,
              ElementsAre(TSheetRow{"dystans (D)", {sheet.Text(F::FD)}, false},
                          TSheetRow{"broń (B)", {sheet.Text(F::FB)}, false},
                          TSheetRow{"wręcz (W)", {sheet.Text(F::FW)}, false}));
  EXPECT_EQ(Group(derived, "Punkty")->rows.at(0), (TSheetRow{"Punkty Walki (PW)", {"14"}, false}));
  EXPECT_EQ(Group(derived, "Ruch i udźwig")->rows.at(0),
            (TSheetRow{"Szybkość marszu", {"24 km/8h"}, false}));

  // Vitality 29 in stages 8/15/22/29: a box for every point, by stage.
  const TSheetSection& vitality = *Find(description, S::Vitality);
  EXPECT_THAT(vitality.values, ElementsAre(TSheetValue{"Żywotność", "29", TValueWidth::Narrow}));
  // Each track's boxes are its threshold minus the one before: 8, 15-8 = 7, 22-15 = 7, 29-22 = 7.
  // They sum to the vitality of 29.
  EXPECT_THAT(vitality.tracks,
              ElementsAre(TSheetTrack{"Zdrowy", "8", 8}, TSheetTrack{"Poobijany", "15", 7},
                          TSheetTrack{"Pokaleczony", "22", 7}, TSheetTrack{"Umierający", "29", 7}));
}

TEST(SheetDescription, ABlankCharacterShowsItsBoxesButNoEmptyLists) {
  TRuledSheet sheet;
  const TSheetDescription description = DescribeSheet(sheet);
  // With nothing in them, Skills, Maneuvers and Powers are left out, while Weapons, Armour,
  // Equipment and Notes remain.
  EXPECT_THAT(Ids(description), ElementsAre(S::Character, S::Attributes, S::Derived, S::Vitality,
                                            S::Weapons, S::Armour, S::Equipment, S::Notes));
  EXPECT_EQ(Find(description, S::Character)->values.at(0).label, "Rasa");
  EXPECT_EQ(Find(description, S::Character)->values.at(1).label, "Przygoda");  // no profession
  EXPECT_THAT(Find(description, S::Notes)->groups.at(0).rows, IsEmpty());
  // Empty weapons show a single Brak row, whereas empty notes have no rows at all.
  EXPECT_THAT(Find(description, S::Weapons)->groups.at(0).rows,
              ElementsAre(TSheetRow{"Brak", {}, false}));
  const auto& tracks = Find(description, S::Vitality)->tracks;
  // All stages' boxes together equal the number in the vitality field, whatever the rules put
  // there.
  EXPECT_EQ(std::accumulate(tracks.begin(), tracks.end(), 0,
                            [](int sum, const TSheetTrack& track) { return sum + track.boxes; }),
            std::stoi(sheet.Text(F::EZyw)));
}

TEST(SheetDescription, OddValuesStayReadable) {
  TRuledSheet sheet;
  sheet.SetTraitMax(T::Ryboustwo, 9);
  sheet.SetTraitValue(T::Ryboustwo, 1);
  sheet.SetTraitValue(T::Zbieranieinf, 1);
  sheet.SetTraitValue(T::Jkras, 1);
  sheet.SetTraitValue(T::Wiedza3, 1);
  sheet.SetTraitValue(T::Sztuka2, 1);
  sheet.SetLines(L::Mczary, {"Grot"});  // but Magia is 0
  // The empty line and the all-space line are expected to vanish, leaving Plecak and Lina.
  sheet.SetLines(L::MWypos, {"Plecak", "", "  ", "Lina"});
  sheet.SetText(F::EZdrowy, "abc");
  sheet.SetText(F::EPoobijany, "100000");
  const TSheetDescription description = DescribeSheet(sheet);

  const TSheetSection& skills = *Find(description, S::Skills);
  EXPECT_EQ(Group(skills, "Zwinność")->rows.at(0).text, "Rybołówstwo");
  // Wiedza3 with no slot name shows plainly as Wiedza, and Sztuka2 with none shows (bez nazwy).
  EXPECT_THAT(Group(skills, "Intelekt")->rows,
              ElementsAre(TSheetRow{"Języki: język ojczysty", {"1"}, false},
                          TSheetRow{"Wiedza", {"1"}, false},
                          TSheetRow{"Zbieranie informacji", {"1"}, false}));
  EXPECT_THAT(Group(skills, "Sztuka")->rows, ElementsAre(TSheetRow{"(bez nazwy)", {"1"}, false}));
  // Spell lines alone make no Powers section while Magia is 0.
  EXPECT_EQ(Find(description, S::Powers), nullptr);
  EXPECT_THAT(Find(description, S::Equipment)->groups.at(0).rows,
              ElementsAre(TSheetRow{"Plecak", {}, false}, TSheetRow{"Lina", {}, false}));
  // A threshold that is no number gives no boxes, and one beyond reason shows the number alone.
  const auto& tracks = Find(description, S::Vitality)->tracks;
  EXPECT_EQ(tracks.at(0), (TSheetTrack{"Zdrowy", "abc", 0}));
  EXPECT_EQ(tracks.at(1), (TSheetTrack{"Poobijany", "100000", 0}));
}

}  // namespace
}  // namespace ostrogar
