#pragma once

#include "generator/platform/screen.h"

namespace ostrogar {

// The width the desktop leaves to windows on the primary screen.
class TQtScreen final : public IScreen {
 public:
  int Width() const override;
};

}  // namespace ostrogar
