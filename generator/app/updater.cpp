#include "generator/app/updater.h"

#include <cstdint>
#include <cstdlib>

#include "generator/app/program_info.h"
#include "generator/app/setting_keys.h"
#include "generator/model/conversion.h"

namespace ostrogar {
namespace {

constexpr int kUpdateCheckInterval = 15;

}  // namespace

// The day of the last check is kept as an unsigned 16-bit number; the difference is taken
// plainly, not around the turn of the year.
void TUpdater::RunDailyCheck() {
  const auto lastDay =
      static_cast<std::uint16_t>(StrToInt(ReadSetting(app_.services.settings, TSettingKey::dzien)));
  updateDay_ = lastDay;
  const int today = app_.services.clock.DayOfYear();
  if (std::abs(today - updateDay_) > kUpdateCheckInterval) {
    Start(kUpdaterTestArgument);
    updateDay_ = today;
  }
}

void TUpdater::BitBtn6Click1() {
  const bool started = Start(kUpdaterTestArgument);
  app_.services.messages.ShowInformation(
      std::string(started ? kUpdaterStarted : kUpdaterNotStarted));
}

void TUpdater::StartAtClose() {
  app_.boundary.Run([&] { Start(kUpdaterStopArgument); });
}

// Started from the program's own folder by its full path, never found through the search path.
bool TUpdater::Start(std::string_view argument) {
  const auto folder = app_.ProgramFolder();
  return app_.services.programs.Start((folder / kUpdaterName).string(), {std::string(argument)},
                                      folder.string());
}

}  // namespace ostrogar
