/*
 * Builds characters for the sheet tests through TRuledSheet, so the game's rules fill in whatever
 * is not set by hand. kStamp is the fixed stamp passed to RenderSheet, so that each render in a
 * test is the same. BuildRichCharacter resets the sheet to a dwarf, then raises traits by clicks,
 * names slots, fills text fields and lists, adds two spells and ticks maneuvers.
 */
#pragma once

#include "generator/powers/maneuver_tab.h"
#include "generator/powers/power_lists.h"
#include "generator/rules/character_reset.h"
#include "generator/sheet/sheet_lines.h"
#include "tests/support/ruled_sheet.h"

// The characters the sheet tests and the sheet benchmark render, built with the game's rules.
namespace ostrogar::testing {

inline const TSheetStamp kStamp{"13.12.2026", "11:45:07"};

// A dwarf a player has worked on: racial skills, bought skills and named slots, every free
// text, spells, and maneuvers of two kinds taken.
inline void BuildRichCharacter(TRuledSheet& sheet) {
  using T = TTraitId;
  using F = TTextField;
  using L = TLinesField;
  constexpr auto up = TStepDirection::StepUp;

  // The clicks below step up from the state ResetCharacter leaves, so the reset has to come first.
  TRaceDialogState dwarf{5, "Krasnolud", false};
  ResetCharacter(sheet, dwarf);
  sheet.Click(T::Intelekt, up);
  sheet.Click(T::Wola, up);
  sheet.Click(T::Walkawrecz, up, 2);
  sheet.Click(T::Strzelanie, up, 1);
  sheet.Click(T::Magia, up);
  sheet.Click(T::Dyplomacja, up);
  sheet.Click(T::Wiedza2, up);
  sheet.Click(T::Wlasna2, up);
  sheet.SetSlotName(T::Rzemioslo1, "kowalstwo");
  sheet.SetSlotName(T::Wiedza2, "potwory");
  sheet.SetSlotName(T::Wlasna2, "Kaligrafia");

  sheet.SetText(F::Eimie, "Borgil");
  sheet.SetText(F::EProfesja, "Kowal");
  sheet.SetChecked(TCheckField::CProfesja, true);
  sheet.SetText(F::EPrzeznaczenie, "Zemsta na smoku Żmijowej Góry");
  sheet.SetSliderPosition(TSliderField::SOS1, 2);
  sheet.SetChecked(TCheckField::CDolacz, true);
  sheet.SetLines(L::MinfoP, {"Syn kowala z Gór Sinych.", "Nie ufa elfom."});
  sheet.SetLines(L::MInfo, {"Dług: 40 złotych monet."});
  sheet.SetLines(L::MWypos, {"Plecak", "Lina 10 m"});
  sheet.SetLines(L::MZbroja, {"Kolczuga", "Hełm"});
  sheet.SetLines(L::MBron, {"Topór bojowy", "Kusza"});
  // Each spell is first put into the LCzary field and then added by AddPower. The description test
  // expects only the names, without the bracketed numbers.
  for (const char* spell : {"Knebel [30/5/0]", "Grot [20/5/1]"}) {
    sheet.SetText(F::LCzary, spell);
    AddPower(sheet, TPowerKind::Spells);
  }

  using M = TManeuverListId;
  // The description test shows a maneuver's first number as its cost, for example 3 for Chwyt.
  sheet.SetManeuverCatalogue(M::LMan_ww, {{"Chwyt", 3, 1}, {"Podcięcie", 2, 2}});
  sheet.SetManeuverCatalogue(M::LMan_wb, {{"Finta", 1, 2}});
  sheet.SetManeuverCatalogue(M::LMan_ws, {{"Strzał mierzony", 2, 1}});
  sheet.SetManeuverCatalogue(M::LMan_wr, {{"Rzut z obrotu", 2, 1}});
  // Ticks go by list and index: both LMan_ww entries and the first LMan_ws entry. LMan_wb and
  // LMan_wr stay unticked, so the description test finds no Walka bronią group.
  TabManewryShow(sheet);
  ManeuverClickCheck(sheet, M::LMan_ww, 0, true);
  ManeuverClickCheck(sheet, M::LMan_ww, 1, true);
  ManeuverClickCheck(sheet, M::LMan_ws, 0, true);
}

}  // namespace ostrogar::testing
