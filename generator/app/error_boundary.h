#pragma once

#include "common/error_boundary.h"
#include "generator/platform/messages.h"

namespace ostrogar {

// The generator's error boundary: its own texts, told in an information box. Every public
// operation of the core's components runs through it.
class TErrorBoundary : public otv::TErrorBoundary {
 public:
  explicit TErrorBoundary(IMessages& messages);
};

}  // namespace ostrogar
