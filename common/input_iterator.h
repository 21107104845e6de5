#pragma once

#include <cstddef>
#include <iterator>

namespace otv {

// What every input iterator of ours writes alike: the names the standard algorithms look for,
// and both forms of ++. `TDerived` gives operator*, operator== and Advance(), the one step.
// Values are given out by value: they are views into the container's one text.
template <class TDerived, class TValue>
class TInputIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = TValue;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = TValue;

  TDerived& operator++() {
    Self().Advance();
    return Self();
  }
  TDerived operator++(int) {
    TDerived before = Self();
    Self().Advance();
    return before;
  }

 private:
  TDerived& Self() { return static_cast<TDerived&>(*this); }
};

}  // namespace otv
