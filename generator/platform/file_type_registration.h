#pragma once

#include <string>

namespace ostrogar {

// Makes the desktop open character files (.otv) with this program.
class IFileTypeRegistration {
 public:
  virtual ~IFileTypeRegistration() = default;
  virtual void Register(const std::string& programPath) = 0;
};

}  // namespace ostrogar
