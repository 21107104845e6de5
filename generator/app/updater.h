#pragma once

#include <optional>
#include <string_view>

#include "generator/app/app_context.h"

namespace ostrogar {

// Starts the separate updater program beside the generator: at every close, by the daily
// check at start and by the update command. The generator never waits for it. Where no updater
// lies beside the program (an install by the system's packages), nothing is ever started and
// the update command is off.
class TUpdater {
 public:
  explicit TUpdater(TAppContext& app) : app_(app) {}

  int RememberedDay() const { return updateDay_; }
  // Whether the updater lies beside the program; looked for once.
  bool Present() const;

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
  std::string Path() const;

  TAppContext& app_;
  int updateDay_ = 0;
  mutable std::optional<bool> present_;
};

}  // namespace ostrogar
