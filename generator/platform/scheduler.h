#pragma once

#include <chrono>
#include <functional>

namespace ostrogar {

// Runs a task a moment later, on the thread of the window, when nothing else is running. A task
// scheduled again before it ran replaces the pending one.
class IScheduler {
 public:
  virtual ~IScheduler() = default;
  virtual void Schedule(std::chrono::milliseconds delay, std::function<void()> task) = 0;
};

}  // namespace ostrogar
