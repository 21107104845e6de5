#pragma once

#include "generator/platform/url_opener.h"

namespace ostrogar {

// The desktop's default browser or mail program; a failure shows nothing.
class TQtUrlOpener final : public IUrlOpener {
 public:
  void Open(const std::string& url) override;
};

}  // namespace ostrogar
