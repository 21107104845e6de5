/*
 * Checks that ResetCharacter applies a race choice to a sheet the player has worked on. It clears
 * trait levels and maxima, counters, texts, notes, powers and taken maneuvers, but keeps the
 * character's name and the slider positions. A race typed in the dialog is replaced by the blank
 * entry, and that entry is written back into the dialog state. Only the first race shows its
 * bonus.
 */
#include "generator/rules/character_reset.h"

#include <gtest/gtest.h>

#include "tests/support/ruled_sheet.h"

namespace ostrogar {
namespace {

using namespace testing::rule_tests;

// A sheet the player has worked on: steps, texts, notes, powers and a taken maneuver.
void FillIn(TCharacterSheet& sheet) {
  // The maneuver is marked as taken in both the check mark and the record, and the counters are
  // set by hand to its cost of 2.
  sheet.SetManeuverCatalogue(TManeuverListId::LMan_ww, {{"Podcięcie", 2, 1}});
  sheet.SetManeuverCheckMark(TManeuverListId::LMan_ww, 0, true);
  sheet.SetManeuverChecked(TManeuverListId::LMan_ww, 0, true);
  sheet.SetText(F::EMan1, "2");
  sheet.SetText(F::Eman2, "2");
  sheet.StepTrait(T::Kondycja, D::StepUp);
  sheet.StepTrait(T::Plywanie, D::StepUp);
  sheet.SetNieWrodzona(T::Unik, 1);
  sheet.SetSlotName(T::Wlasna2, "Kaligrafia");
  sheet.SetText(F::Eimie, "Borgil");
  sheet.SetText(F::EPrzeznaczenie, "Zemsta");
  sheet.SetText(F::EProfesja, "Kowal");
  sheet.SetChecked(TCheckField::CProfesja, true);
  sheet.SetLines(TLinesField::MInfo, {"koniec"});
  sheet.SetLines(TLinesField::MinfoP, {"początek"});
  sheet.SetLines(TLinesField::MBron, {"Topór"});
  sheet.SetLines(TLinesField::Mczary, {"Knebel"});
  sheet.SetLines(TLinesField::Mznaki, {"Znak Aruna"});
  sheet.SetChecked(TCheckField::CDolacz, true);
  sheet.SetSliderPosition(TSliderField::SOS1, 2);
  sheet.SetTraitValue(T::SManewry, 3);
}

TEST(CharacterReset, ClearsEverythingTheCharacterHeldButTheNameAndSliders) {
  TRuledSheet sheet;
  FillIn(sheet);
  TRaceDialogState blank{15, "Czysta postać", false};
  ResetCharacter(sheet, blank);

  // Every trait's maximum becomes 4 with the blank race.
  for (TTraitId id : Traits())
    EXPECT_EQ(sheet.TraitMax(id), 4);
  EXPECT_EQ(sheet.TraitValue(T::Kondycja), 1);
  EXPECT_EQ(sheet.TraitValue(T::Plywanie), 0);
  EXPECT_EQ(sheet.NieWrodzona(T::Unik), 0);
  EXPECT_EQ(sheet.TraitValue(T::SManewry), 0);
  EXPECT_EQ(sheet.SlotName(T::Wlasna2), "");
  EXPECT_EQ(sheet.Text(F::ERasa), "Czysta postać");
  EXPECT_EQ(sheet.Text(F::EPozostalo), "26");
  EXPECT_EQ(sheet.Text(F::EUmiejetnosci), "21");
  EXPECT_EQ(sheet.Text(F::EIloscU), "3");
  EXPECT_EQ(sheet.Text(F::EProfesja), "");
  EXPECT_FALSE(sheet.IsChecked(TCheckField::CProfesja));
  EXPECT_FALSE(sheet.TextState(F::EProfesja).enabled);
  EXPECT_EQ(sheet.Text(F::EMan1), "0");
  EXPECT_EQ(sheet.Text(F::Eman2), "0");
  EXPECT_FALSE(sheet.Maneuvers(TManeuverListId::LMan_ww).items[0].checkMark);
  EXPECT_FALSE(sheet.Maneuvers(TManeuverListId::LMan_ww).items[0].Checked);
  EXPECT_EQ(sheet.Text(F::EPrzeznaczenie), "");
  EXPECT_TRUE(sheet.Lines(TLinesField::MInfo).empty());
  EXPECT_TRUE(sheet.Lines(TLinesField::MinfoP).empty());
  EXPECT_TRUE(sheet.Lines(TLinesField::Mczary).empty());
  EXPECT_TRUE(sheet.Lines(TLinesField::Mznaki).empty());
  // The weapon notes go back to the single line "Brak" rather than to an empty list.
  EXPECT_EQ(sheet.Lines(TLinesField::MBron), otv::TPackedLines{"Brak"});
  EXPECT_FALSE(sheet.IsChecked(TCheckField::CDolacz));

  // The name and the slider are kept through the reset.
  EXPECT_EQ(sheet.Text(F::Eimie), "Borgil");
  EXPECT_EQ(sheet.SliderPosition(TSliderField::SOS1), 2);
  EXPECT_EQ(sheet.Text(F::EZyw), "23");
}

// Index -1 with text that names no listed race resolves to index 15 and its text, and the counters
// start again from 26.
TEST(CharacterReset, ATypedRaceGivesTheBlankSheetAndSelectsTheBlankEntry) {
  TRuledSheet sheet;
  TRaceDialogState typed{-1, "Troll z bagien", true};
  ResetCharacter(sheet, typed);
  EXPECT_EQ(sheet.Text(F::ERasa), "Czysta postać");
  EXPECT_EQ(typed.itemIndex, 15);
  EXPECT_EQ(typed.text, "Czysta postać");
  EXPECT_EQ(sheet.TraitMax(T::Kondycja), 9);
  EXPECT_EQ(sheet.pools.PozostalePunkty, 26);
}

// Index 0 shows both bonus labels, with the value 5; any other race, such as index 2, hides them.
TEST(CharacterReset, OnlyTheHumanShowsTheBonus) {
  TRuledSheet sheet;
  TRaceDialogState human{0, "Człowiek", true};
  ResetCharacter(sheet, human);
  EXPECT_TRUE(sheet.TextState(F::LPunc).visible);
  EXPECT_TRUE(sheet.TextState(F::Lplus).visible);
  EXPECT_EQ(sheet.Text(F::LPunc), "5");

  TRaceDialogState elf{2, "Elf", true};
  ResetCharacter(sheet, elf);
  EXPECT_FALSE(sheet.TextState(F::LPunc).visible);
  EXPECT_FALSE(sheet.TextState(F::Lplus).visible);
}

TEST(CharacterReset, OverspentCountersComeBackToTheirNormalColour) {
  TRuledSheet sheet;
  sheet.SetTraitMax(T::Kondycja, 9);
  sheet.Click(T::Kondycja, D::StepUp, 6);  // level 7 costs 27 of the 26 points left
  ASSERT_TRUE(sheet.Red(F::EPozostalo));
  TRaceDialogState human{0, "Człowiek", true};
  // Resetting must recolour the counter and not only rewrite its text: 26 - 27 was -1 and red
  // before.
  ResetCharacter(sheet, human);
  EXPECT_FALSE(sheet.Red(F::EPozostalo));
  EXPECT_EQ(sheet.Text(F::EPozostalo), "26");
}

}  // namespace
}  // namespace ostrogar
