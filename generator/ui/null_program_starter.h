#pragma once

#include "generator/platform/program_starter.h"

namespace ostrogar {

// The updater is not started yet.
class TNullProgramStarter final : public IProgramStarter {
 public:
  void Start(const std::string&, const std::vector<std::string>&, const std::string&) override {}
};

}  // namespace ostrogar
