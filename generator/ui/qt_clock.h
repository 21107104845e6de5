#pragma once

#include "generator/platform/clock.h"

namespace ostrogar {

class TQtClock final : public IClock {
 public:
  int DayOfYear() const override;
};

}  // namespace ostrogar
