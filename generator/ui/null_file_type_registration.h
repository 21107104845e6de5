#pragma once

#include "generator/platform/file_type_registration.h"

namespace ostrogar {

// Character files are not registered with the desktop yet.
class TNullFileTypeRegistration final : public IFileTypeRegistration {
 public:
  void Register(const std::string&) override {}
};

}  // namespace ostrogar
