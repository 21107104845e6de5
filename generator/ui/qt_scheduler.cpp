/*
 * Runs the latest scheduled task once, after its delay, on a single-shot timer.
 */
#include "generator/ui/qt_scheduler.h"

#include <utility>

namespace ostrogar {

TQtScheduler::TQtScheduler() {
  timer_.setSingleShot(true);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    // Moved out first, so a task that schedules another while it runs is not overwritten.
    std::function<void()> task = std::move(task_);
    task_ = nullptr;
    if (task) task();
  });
}

void TQtScheduler::Schedule(std::chrono::milliseconds delay, std::function<void()> task) {
  task_ = std::move(task);
  timer_.start(delay);
}

}  // namespace ostrogar
