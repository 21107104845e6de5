#pragma once

#include "generator/platform/program_starter.h"

namespace ostrogar {

// Starts programs detached with QProcess: no shell, the arguments as a list. A program not named
// by its absolute path is refused, so the search path is never consulted.
class TQtProgramStarter final : public IProgramStarter {
 public:
  bool Start(const std::string& programPath, const std::vector<std::string>& arguments,
             const std::string& workingFolder) override;
  bool Exists(const std::string& programPath) const override;
};

}  // namespace ostrogar
