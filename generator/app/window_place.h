#pragma once

#include <vector>

#include "generator/platform/screen.h"

namespace ostrogar {

// The place a window comes back to: where it was, unless no screen shows its top any more (a
// screen was taken away, or made smaller); then it moves onto the first screen, made smaller
// where the screen is.
TArea OntoScreen(TArea place, const std::vector<TArea>& screens);

}  // namespace ostrogar
