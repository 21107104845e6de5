/*
 * OntoScreen moves a saved window area back onto the given screens. An area already on a screen
 * stays, even when part of it is off. An area on no screen, or above the top, is moved onto a
 * screen. An area larger than its screen is cut down to that screen's size.
 */
#include "generator/app/window_place.h"

#include <gtest/gtest.h>

namespace ostrogar {
namespace {

TEST(WindowPlace, AWindowWhoseTopNoScreenShowsComesBackOntoTheFirstScreen) {
  // Traced: at x=2600 no screen holds the window, so x becomes 1280-831=449, with its right edge
  // at the first screen's edge.
  const std::vector<TArea> screens = {{0, 0, 1280, 1000}, {1280, 0, 1024, 768}};
  const struct {
    const char* name;
    TArea saved;
    TArea placed;
  } cases[] = {
      {"on the first screen", {118, 93, 831, 603}, {118, 93, 831, 603}},
      {"on the second screen", {1400, 50, 831, 603}, {1400, 50, 831, 603}},
      {"partly off, its title bar still to be taken", {-700, 10, 831, 603}, {-700, 10, 831, 603}},
      {"on a screen that is gone", {2600, 100, 831, 603}, {449, 100, 831, 603}},
      {"above the top", {100, -500, 831, 603}, {100, 0, 831, 603}},
      {"larger than any screen", {5000, 5000, 2000, 1500}, {0, 0, 1280, 1000}},
      {"kept from a taller screen", {100, 80, 900, 1100}, {100, 0, 900, 1000}},
      {"kept from a larger screen, on the second", {1300, 80, 1100, 800}, {1280, 0, 1024, 768}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OntoScreen(c.saved, screens), c.placed);
  }
}

}  // namespace
}  // namespace ostrogar
