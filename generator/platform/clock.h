#pragma once

#include <string>

namespace ostrogar {

class IClock {
 public:
  virtual ~IClock() = default;
  // Today's day of the year, 1 for the first of January.
  virtual int DayOfYear() const = 0;
  // Today's date in the desktop's short date format, as the printed sheet shows it.
  virtual std::string SheetDate() const = 0;
  // The current time in the desktop's long time format.
  virtual std::string SheetTime() const = 0;
};

}  // namespace ostrogar
