#pragma once

#include <exception>
#include <string>

#include "common/user_error.h"
#include "generator/platform/messages.h"

namespace ostrogar {

// The one place where a failure inside a handler ends: the handler stops where it failed, the
// user sees one message, and the program goes on. Every public operation of the core's
// components runs through it.
class TErrorBoundary {
 public:
  explicit TErrorBoundary(IMessages& messages) : messages_(messages) {}

  template <typename Handler>
  void Run(Handler&& handler) const {
    try {
      handler();
    } catch (...) {
      messages_.ShowInformation(MessageOf(std::current_exception()));
    }
  }

  // The text the user sees for a failure: a file error in the program's own words, else the
  // failure's own text.
  static std::string MessageOf(const std::exception_ptr& failure);

 private:
  IMessages& messages_;
};

}  // namespace ostrogar
