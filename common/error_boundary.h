#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "common/user_error.h"

// The one place where a failure inside a handler ends, for both programs: the handler stops
// where it failed, the user is told once in the program's own words, and the program goes on.
namespace otv {

// How a program words the failures that carry no text of their own. A file error is worded
// the same in both programs (FileErrorMessage).
struct TFailureTexts {
  std::string_view outOfMemory;
  std::string_view unknown;  // a failure that carries no text of its own
};

// The text the user sees for a failure: a file error as FileErrorMessage words it, else the
// failure's own text.
std::string FailureText(const std::exception_ptr& failure, const TFailureTexts& texts);

class TErrorBoundary {
 public:
  // Shows the text of a failure to the user.
  using TReport = std::function<void(const std::string& text)>;

  TErrorBoundary(const TFailureTexts& texts, TReport report)
      : texts_(texts), report_(std::move(report)) {}

  template <typename Handler>
  void Run(Handler&& handler) const {
    try {
      handler();
    } catch (...) {
      report_(FailureText(std::current_exception(), texts_));
    }
  }

 private:
  TFailureTexts texts_;
  TReport report_;
};

}  // namespace otv
