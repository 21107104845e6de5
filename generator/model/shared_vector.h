#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace ostrogar {

// A vector that copies share until one of them is changed. Every undo step keeps a whole copy
// of the sheet, and a catalogue of millions of maneuvers must not be copied with each of them.
// Reading looks like a const std::vector; a change goes through Mutable(), which first takes a
// private copy when another value still shares the elements.
template <typename T>
class TSharedVector {
 public:
  TSharedVector() = default;
  TSharedVector(std::vector<T> elements)  // NOLINT: a vector converts implicitly
      : elements_(std::make_shared<std::vector<T>>(std::move(elements))) {}

  std::size_t size() const { return elements_ ? elements_->size() : 0; }
  bool empty() const { return size() == 0; }
  const T& operator[](std::size_t i) const { return (*elements_)[i]; }
  auto begin() const { return Elements().begin(); }
  auto end() const { return Elements().end(); }
  const std::vector<T>& Elements() const { return elements_ ? *elements_ : Empty(); }

  std::vector<T>& Mutable() {
    if (!elements_) {
      elements_ = std::make_shared<std::vector<T>>();
    } else if (elements_.use_count() > 1) {
      elements_ = std::make_shared<std::vector<T>>(*elements_);
    }
    return *elements_;
  }

  // True when both share their elements: a change to either would have ended the sharing.
  bool SharesWith(const TSharedVector& other) const { return elements_ == other.elements_; }

  bool operator==(const TSharedVector& other) const {
    return SharesWith(other) || Elements() == other.Elements();
  }

 private:
  static const std::vector<T>& Empty() {
    static const std::vector<T> empty;
    return empty;
  }

  std::shared_ptr<std::vector<T>> elements_;
};

}  // namespace ostrogar
