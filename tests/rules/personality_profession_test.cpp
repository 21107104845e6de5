/*
 * Tests two controls of the sheet: the personality sliders SOS1 and SOS2, whose positions hand out
 * the texts 4, 3 and 2 to honour, reputation and adventure, and the profession check box, whose
 * click handler enables or greys out the profession field.
 */
#include <gtest/gtest.h>

#include "generator/rules/personality.h"
#include "generator/rules/profession.h"
#include "tests/support/ruled_sheet.h"

namespace ostrogar {
namespace {

using F = TTextField;
using S = TSliderField;
using testing::TRuledSheet;

// Two sliders never share a position. Moving one onto the other pushes the other one down, or back
// up if it is at the bottom position 2. Dropping SOS2 onto SOS1 at 0 pushes SOS1 on to 1.
TEST(Personality, TheSlidersHandOutFourThreeAndTwo) {
  const struct {
    const char* name;
    int sos1Before, sos2Before;
    S moved;
    int to;
    int sos1After, sos2After;
    const char *honor, *reputation, *adventure;
  } cases[] = {
      {"SOS1 onto SOS2 pushes it down", 0, 1, S::SOS1, 1, 1, 2, "2", "4", "3"},
      {"at the bottom it is pushed back up", 1, 2, S::SOS1, 2, 2, 1, "2", "3", "4"},
      {"SOS2 onto SOS1 is pushed on", 0, 2, S::SOS2, 0, 0, 1, "4", "3", "2"},
      {"SOS2 onto SOS1 at the bottom goes back", 2, 0, S::SOS2, 2, 2, 1, "2", "3", "4"},
      {"apart they just hand out", 0, 1, S::SOS2, 2, 0, 2, "4", "2", "3"},
  };
  for (const auto& c : cases) {
    TRuledSheet sheet;
    // SOS2 is set before and after SOS1, because placing SOS1 may push it; the second set returns
    // SOS2 to its intended start.
    sheet.SetSliderPosition(S::SOS2, c.sos2Before);
    sheet.SetSliderPosition(S::SOS1, c.sos1Before);
    sheet.SetSliderPosition(S::SOS2, c.sos2Before);
    sheet.SetSliderPosition(c.moved, c.to);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(sheet.SliderPosition(S::SOS1), c.sos1After);
    EXPECT_EQ(sheet.SliderPosition(S::SOS2), c.sos2After);
    EXPECT_EQ(sheet.Text(F::LHon), c.honor);
    EXPECT_EQ(sheet.Text(F::Lreputacja), c.reputation);
    EXPECT_EQ(sheet.Text(F::Lprzygoda), c.adventure);
  }
}

// A fresh sheet shows the profession field disabled and painted in the button face colour.
TEST(Profession, TheBoxEnablesTheFieldAndKeepsItsText) {
  TRuledSheet sheet;
  EXPECT_FALSE(sheet.TextState(F::EProfesja).enabled);
  EXPECT_TRUE(sheet.TextState(F::EProfesja).buttonFace);

  // Ticking the box changes nothing by itself; CProfesjaClick is what applies the state to the
  // field.
  sheet.SetChecked(TCheckField::CProfesja, true);
  CProfesjaClick(sheet);
  EXPECT_TRUE(sheet.TextState(F::EProfesja).enabled);
  EXPECT_FALSE(sheet.TextState(F::EProfesja).buttonFace);
  sheet.SetText(F::EProfesja, "Najemnik");

  // Unticking greys the field again but keeps the text typed into it.
  sheet.SetChecked(TCheckField::CProfesja, false);
  CProfesjaClick(sheet);
  EXPECT_FALSE(sheet.TextState(F::EProfesja).enabled);
  EXPECT_TRUE(sheet.TextState(F::EProfesja).buttonFace);
  EXPECT_EQ(sheet.Text(F::EProfesja), "Najemnik");

  CProfesjaClick(sheet);  // the focus leaving an unticked box
  EXPECT_FALSE(sheet.TextState(F::EProfesja).enabled);
}

}  // namespace
}  // namespace ostrogar
