#pragma once

#include "generator/app/components.h"
#include "generator/app/window_events.h"

namespace ostrogar {

// Carries out an event of the window's controls through the context's one dispatch: as an action
// of the history when it changes the character, else just inside the boundary.
void RunWindowEvent(TComponents& parts, const TWindowEvent& event);

}  // namespace ostrogar
