#pragma once

namespace ostrogar {

class IClock {
 public:
  virtual ~IClock() = default;
  // Today's day of the year, 1 for the first of January.
  virtual int DayOfYear() const = 0;
};

}  // namespace ostrogar
