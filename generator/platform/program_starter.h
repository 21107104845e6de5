#pragma once

#include <string>
#include <vector>

namespace ostrogar {

// Starts another program detached, without a shell: the arguments reach it exactly as given.
class IProgramStarter {
 public:
  virtual ~IProgramStarter() = default;
  virtual void Start(const std::string& programPath, const std::vector<std::string>& arguments,
                     const std::string& workingFolder) = 0;
};

}  // namespace ostrogar
