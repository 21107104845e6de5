#pragma once

#include <string>
#include <vector>

namespace ostrogar {

// Starts another program detached, without a shell: the arguments reach it exactly as given.
// The program is named by its absolute path and never looked up in the search path. False when
// it could not be started.
class IProgramStarter {
 public:
  virtual ~IProgramStarter() = default;
  virtual bool Start(const std::string& programPath, const std::vector<std::string>& arguments,
                     const std::string& workingFolder) = 0;
  // Whether a program that could be started lies at the absolute path.
  virtual bool Exists(const std::string& programPath) const = 0;
};

}  // namespace ostrogar
