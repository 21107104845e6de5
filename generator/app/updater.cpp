#include "generator/app/updater.h"

#include <cstdint>
#include <cstdlib>

#include "generator/storage/setting_keys.h"
#include "generator/app/updater_texts.h"
#include "generator/model/conversion.h"
#include "common/path_text.h"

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

bool TUpdater::Present() const {
  if (!present_) present_ = app_.services.programs.Exists(Path());
  return *present_;
}

void TUpdater::BitBtn6Click1() {
  if (!Present()) {
    app_.services.messages.ShowInformation(std::string(kUpdatesByPackageManager));
    return;
  }
  const bool started = Start(kUpdaterTestArgument);
  app_.services.messages.ShowInformation(
      std::string(started ? kUpdaterStarted : kUpdaterNotStarted));
}

void TUpdater::StartAtClose() {
  app_.boundary.Run([&] {
    if (Present()) Start(kUpdaterStopArgument);
  });
}

// Started from the program's own folder by its full path, never found through the search path.
std::string TUpdater::Path() const {
  return otv::Utf8FromPath(app_.ProgramFolder() / otv::PathFromUtf8(kUpdaterName));
}

bool TUpdater::Start(std::string_view argument) {
  return app_.services.programs.Start(Path(), {std::string(argument)},
                                      otv::Utf8FromPath(app_.ProgramFolder()));
}

}  // namespace ostrogar
