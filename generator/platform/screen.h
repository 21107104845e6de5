#pragma once

#include <vector>

namespace ostrogar {

// A rectangle of the desktop in pixels: a window's inner area, or the part of a screen that
// windows may take.
struct TArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const TArea&) const = default;
};

class IScreen {
 public:
  virtual ~IScreen() = default;
  virtual int Width() const = 0;
  // Every screen's area that windows may take (without panels and task bars), the primary one
  // first.
  virtual std::vector<TArea> AvailableAreas() const = 0;
};

}  // namespace ostrogar
