#pragma once

#include <cstdint>

namespace ostrogar {

// Two's-complement 32-bit arithmetic: the counters and derived values wrap around instead of
// overflowing into undefined behaviour, whatever a character file puts into them.
constexpr std::int32_t Wrap32(std::int64_t value) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

// A counter of the point-buy rules: a signed 32-bit integer that may go negative.
class TCounter {
 public:
  constexpr TCounter(std::int32_t value = 0) : value_(value) {}  // NOLINT: a counter is a number
  constexpr operator std::int32_t() const { return value_; }     // NOLINT
  constexpr TCounter& operator+=(std::int64_t delta) {
    value_ = Wrap32(std::int64_t{value_} + delta);
    return *this;
  }
  constexpr TCounter& operator-=(std::int64_t delta) {
    value_ = Wrap32(std::int64_t{value_} - delta);
    return *this;
  }

 private:
  std::int32_t value_;
};

}  // namespace ostrogar
