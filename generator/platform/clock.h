#pragma once

#include <string>

namespace ostrogar {

class IClock {
 public:
  virtual ~IClock() = default;
  // Today's day of the year, 1 for the first of January.
  virtual int DayOfYear() const = 0;
  // Today's date as every sheet writes it, "13.12.2026".
  virtual std::string SheetDate() const = 0;
  // The current local time as every sheet writes it, "11:45:07".
  virtual std::string SheetTime() const = 0;
};

}  // namespace ostrogar
