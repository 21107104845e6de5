#pragma once

#include "generator/platform/screen.h"

namespace ostrogar {

// The room the desktop leaves to windows: the primary screen's width, and every screen's area.
class TQtScreen final : public IScreen {
 public:
  int Width() const override;
  std::vector<TArea> AvailableAreas() const override;
};

}  // namespace ostrogar
