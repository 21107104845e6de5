/*
 * Checks EditorLabel, which gives the label the editor shows for each line of an .otv file. The
 * line numbers run from 1 to 397. Sample lines are compared exactly, with their spacing and
 * spelling as they stand. The full list is then compared against a stored fixture, and the ends of
 * the valid range are tested.
 */
#include "common/otv_lines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace otv {
namespace {

TEST(OtvLines, EditorLabelsReadAsTheEditorShowsThem) {
  const struct {
    int line;
    const char* label;
  } cases[] = {
      {1, "  1. Kondycja.Min"},
      {49, " 49. geografia.Min"},
      {65, " 65. ZimnaKrew.Min"},
      {91, " 91. wlasna3.Min"},
      {102, "102. Plywanie.Max"},
      {157, "157. Zimna.Max"},
      {185, "185. kondycja.Wartość"},
      {186, "186. Poruszanie.Wartość"},
      {249, "249. Zimna.Wartość"},
      {277, "277. wystepy1.Text"},
      {284, "284. wiedza4.Text"},
      {285, "285. wlasna1.Text"},
      {292, "292. sztuka4.Text"},
      {296, "296. rzemioslo4.Text"},
      {297, "297. driada_dod_punkty"},
      {298, "298. Punkty.Wartość"},
      {299, "299. Punkty.Watrość2"},
      {301, "301. czlowiek (-1t/0n)"},
      {304, "304. Zmienna programu <czlowiek>"},
      {310, "310. Zmienna programu (wartość 0)"},
      {311, "311 Opis"},
      {312, "312 Opis"},
      {313, "313. Plywanie.nie_wrodzona (0 może/1 nie może)"},
      {314, "314. Wigor.nie_wrodzona"},
      {368, "368. Zimna.nie_wrodzona"},
      {395, "395. Wlasna4.nie_wrodzona"},
      {396, "396. Tekst_informacjny_o_wersji"},
      {397, "397. Punkty_na_manewry_wartosc"},
  };
  // Each label must match byte for byte, Polish letters included.
  for (const auto& c : cases)
    EXPECT_EQ(EditorLabel(c.line), c.label) << "line " << c.line;
}

// The fixture holds every label as the editor offered it when it was written, one a line, so a
// label that moves to another line or changes its text fails here.
TEST(OtvLines, EveryEditorLabelMatchesTheFrozenList) {
  // OSTROGAR_TEST_DATA gives the folder that holds the test data.
  std::ifstream fixture(std::filesystem::path(OSTROGAR_TEST_DATA) / "editor" / "entry_labels.txt");
  ASSERT_TRUE(fixture) << "missing fixture";
  int line = 0;
  for (std::string label; std::getline(fixture, label);) {
    ++line;
    EXPECT_EQ(EditorLabel(line), label) << "line " << line;
  }
  // The fixture's line count must equal kFixedLineCount, so a fixture with lines missing or added
  // fails here as well.
  EXPECT_EQ(line, kFixedLineCount);
}

TEST(OtvLines, ThereAreExactly397Labels) {
  EXPECT_NO_THROW(EditorLabel(397));
  EXPECT_THROW(EditorLabel(398), std::out_of_range);
  EXPECT_THROW(EditorLabel(0), std::out_of_range);
}

}  // namespace
}  // namespace otv
