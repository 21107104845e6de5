#pragma once

namespace ostrogar {

class IRandomSource {
 public:
  virtual ~IRandomSource() = default;
  // A uniform integer from 0 to 5.
  virtual int NextFrom0To5() = 0;
};

}  // namespace ostrogar
