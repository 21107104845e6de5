#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "generator/app/recent_files.h"
#include "generator/storage/settings_file.h"
#include "tests/common/killed_child.h"
#include "tests/support/temporary_folder.h"

// Two copies of the program share one settings file. Each writes its recent files the moment
// they change, merged with what the other wrote, so neither drops the other's files and a copy
// that is killed has lost none.
namespace ostrogar {
namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;

const std::string kSection(kSettingsSection);

TEST(RecentFilesOfTwoCopies, KeepEachOthersFilesAndAKilledCopyLosesNone) {
  testing::TTemporaryFolder folder;
  const fs::path ini = folder.Path() / "ostrogarkl.ini";
  TSettingsFile firstSettings(ini, kSection);
  TRecentFiles first;
  first.Attach(firstSettings);

  std::vector<fs::path> expected;
  for (int round = 0; round < 3; ++round) {
    const fs::path mine = folder.Path() / ("pierwsza " + std::to_string(round) + ".otv");
    const fs::path theirs = folder.Path() / ("Żaneta " + std::to_string(round) + ".otv");
    first.Add(mine);
    // The second copy starts, adds its file and is killed before any close.
    EXPECT_TRUE(otv::testing::RunAndKill(
        [&] {
          TSettingsFile secondSettings(ini, kSection);
          TRecentFiles second;
          second.Attach(secondSettings);
          second.Add(theirs);
          ::kill(::getpid(), SIGKILL);
        },
        seconds(30)));
    expected.insert(expected.begin(), mine);
    expected.insert(expected.begin(), theirs);
  }
  const fs::path last = folder.Path() / "ostatnia.otv";
  first.Add(last);
  expected.insert(expected.begin(), last);
  EXPECT_EQ(first.Files(), expected);

  TSettingsFile laterSettings(ini, kSection);
  TRecentFiles later;
  later.Attach(laterSettings);
  EXPECT_EQ(later.Files(), expected) << "what the next start reads";
}

}  // namespace
}  // namespace ostrogar
