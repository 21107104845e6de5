#include "generator/app/window_place.h"

#include <algorithm>

namespace ostrogar {
namespace {

// Enough of the window's top to take it by its title bar and drag it.
constexpr int kGripWidth = 64;
constexpr int kGripHeight = 24;

bool ShowsTop(const TArea& place, const TArea& screen) {
  const int left = std::max(place.x, screen.x);
  const int right = std::min(place.x + place.width, screen.x + screen.width);
  const int top = std::max(place.y, screen.y);
  const int bottom = std::min(place.y + kGripHeight, screen.y + screen.height);
  return right - left >= std::min(kGripWidth, place.width) && bottom - top >= kGripHeight;
}

// The place moved, and made smaller where it must, to lie wholly on the screen.
TArea Within(TArea place, const TArea& screen) {
  place.width = std::min(place.width, screen.width);
  place.height = std::min(place.height, screen.height);
  place.x = std::clamp(place.x, screen.x, screen.x + screen.width - place.width);
  place.y = std::clamp(place.y, screen.y, screen.y + screen.height - place.height);
  return place;
}

}  // namespace

// A place whose title bar a screen shows stays as the player left it, unless it is larger than
// that screen (a place kept from a larger screen): its bottom, with the buttons, would be out of
// reach.
TArea OntoScreen(TArea place, const std::vector<TArea>& screens) {
  if (screens.empty()) return place;
  for (const TArea& screen : screens) {
    if (!ShowsTop(place, screen)) continue;
    if (place.width <= screen.width && place.height <= screen.height) return place;
    return Within(place, screen);
  }
  return Within(place, screens.front());
}

}  // namespace ostrogar
