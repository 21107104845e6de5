#pragma once

#include <QTimer>
#include <functional>

#include "generator/platform/scheduler.h"

namespace ostrogar {

// One single-shot timer of the event loop; scheduling again restarts it with the new task.
class TQtScheduler final : public IScheduler {
 public:
  TQtScheduler();
  void Schedule(std::chrono::milliseconds delay, std::function<void()> task) override;

 private:
  QTimer timer_;
  std::function<void()> task_;
};

}  // namespace ostrogar
