#pragma once

#include <string>

namespace ostrogar {

// Opens a web or mail address with the desktop's default handler, without waiting.
class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;
  virtual void Open(const std::string& url) = 0;
};

}  // namespace ostrogar
