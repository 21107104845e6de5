#pragma once

#include <string_view>

#include "generator/app/app_context.h"

namespace ostrogar {

// Starts the separate updater program beside the generator: at every close, by the daily
// check at start and by the update command. The generator never waits for it.
class TUpdater {
 public:
  explicit TUpdater(TAppContext& app) : app_(app) {}

  int RememberedDay() const { return updateDay_; }

  // Start action: reads the day of the last check and starts the updater in its test mode when
  // more than 15 days have passed.
  void RunDailyCheck();
  // "Aktualizacja" and "Aktualizuj": says whether the updater could be started.
  void BitBtn6Click1();
  // The close step, after the settings are written; like the daily check it stays silent when
  // the updater is missing.
  void StartAtClose();

 private:
  bool Start(std::string_view argument);

  TAppContext& app_;
  int updateDay_ = 0;
};

}  // namespace ostrogar
