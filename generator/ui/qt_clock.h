/*
 * The clock the generator reads: the day of the year and the sheet's date and time.
 */
#pragma once

#include "generator/platform/clock.h"

namespace ostrogar {

class TQtClock final : public IClock {
 public:
  int DayOfYear() const override;
  std::string SheetDate() const override;
  std::string SheetTime() const override;
};

}  // namespace ostrogar
