#pragma once

namespace ostrogar {

class IScreen {
 public:
  virtual ~IScreen() = default;
  virtual int Width() const = 0;
};

}  // namespace ostrogar
