/*
 * Tests TSettingsFile, which reads one section of a settings file inside a temporary home. Written
 * values stay in memory, and the file is written only by Flush. A flush merges into the file as it
 * stands at that moment, so lines in other sections or added by another writer survive. The file
 * is written with CRLF ends through the atomic writer. When the file cannot be read or written, it
 * is left as it was and Flush returns false. A former file is taken over by the first flush.
 */
#include "generator/storage/settings_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>

#include "common/atomic_file.h"
#include "tests/support/full_disk.h"
#include "tests/support/temporary_home.h"

namespace ostrogar {
namespace {

using testing::TTemporaryHome;

class SettingsFileTest : public ::testing::Test {
 protected:
  TTemporaryHome home;
  // Tests that need another location reassign path before calling Open, because Open reads the
  // field on each call.
  std::filesystem::path path = home.Config() / "ostrogarkl.ini";

  TSettingsFile Open() { return TSettingsFile(path, std::string(kSettingsSection)); }
  // Prepare creates the folder first and then writes through the same atomic writer the code under
  // test uses.
  void Prepare(const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    otv::WriteFileAtomically(path, text);
  }
};

#ifdef _WIN32
TEST_F(SettingsFileTest, LivesDirectlyInTheApplicationDataFolder) {
  EXPECT_EQ(SettingsFilePath(), std::filesystem::path(_wgetenv(L"APPDATA")) / L"ostrogarkl.ini");
  EXPECT_EQ(FormerSettingsFilePath().filename(), L"ostrogarkl.ini");
}
#else
TEST_F(SettingsFileTest, LivesDirectlyInTheConfigurationFolder) {
  EXPECT_EQ(SettingsFilePath(), home.Config() / "ostrogarkl.ini");
  // A relative value and an unset variable both lead to .config under the home root.
  TTemporaryHome::Set("XDG_CONFIG_HOME", "relative/config");  // not absolute: ignored
  EXPECT_EQ(SettingsFilePath(), home.Root() / ".config/ostrogarkl.ini");
  TTemporaryHome::SetVariable("XDG_CONFIG_HOME", std::nullopt);
  EXPECT_EQ(SettingsFilePath(), home.Root() / ".config/ostrogarkl.ini");
  // Outside Windows there is no former location, so the path is empty.
  EXPECT_TRUE(FormerSettingsFilePath().empty());
}
#endif

// The settings an older copy kept in the Windows folder are taken over once: the first flush
// writes them all into the settings file, and the old file is not read again.
TEST_F(SettingsFileTest, TheFormerSettingsAreTakenOverOnce) {
  const std::filesystem::path former = home.Root() / "Windows" / "ostrogarkl.ini";
  std::filesystem::create_directories(former.parent_path());
  otv::WriteFileAtomically(former, "[ostrogartv]\r\nzap=0\r\nwczyotv=C:\\Gry\r\n");
  {
    TSettingsFile settings(path, std::string(kSettingsSection), former);
    EXPECT_EQ(settings.Read("zap", "1"), "0");
    settings.Write("dzien", "20");
    ASSERT_TRUE(settings.Flush());
  }
  EXPECT_EQ(TTemporaryHome::Contents(path),
            "[ostrogartv]\r\nzap=0\r\nwczyotv=C:\\Gry\r\ndzien=20\r\n");
  otv::WriteFileAtomically(former, "[ostrogartv]\r\nzap=1\r\n");
  TSettingsFile again(path, std::string(kSettingsSection), former);
  // zap stays 0 even though the former file now says 1, because once the settings file exists the
  // former file no longer shows through.
  EXPECT_EQ(again.Read("zap", "1"), "0");
  EXPECT_EQ(again.Read("dzien", "0"), "20");
}

TEST_F(SettingsFileTest, AMissingFileGivesTheDefaultsAndIsCreatedByTheFirstFlush) {
  TSettingsFile settings = Open();
  EXPECT_EQ(settings.Read("zap", "1"), "1");
  settings.Write("dzien", "20");
  EXPECT_EQ(settings.Read("dzien", "0"), "20");
  // Write changes only memory, and nothing reaches the disk before Flush.
  EXPECT_EQ(TTemporaryHome::Contents(path), "<missing>");
  ASSERT_TRUE(settings.Flush());
  EXPECT_EQ(TTemporaryHome::Contents(path), "[ostrogartv]\r\ndzien=20\r\n");
}

TEST_F(SettingsFileTest, AFlushKeepsWhatTheProgramDoesNotKnowAndWhatOthersChanged) {
  Prepare("# notes\n[inny]\nx=7\n[ostrogartv]\nzap=0\nobcy=tak\n");
  TSettingsFile settings = Open();
  EXPECT_EQ(settings.Read("zap", "1"), "0");
  // Another copy of the program changes the file after this one has read it.
  otv::WriteFileAtomically(path, "# notes\n[inny]\nx=7\n[ostrogartv]\nzap=0\nobcy=tak\npok=0\n");
  settings.Write("x", "300");
  // Two writes of one key before a flush leave a single line with the last value. That line goes
  // after pok, which another writer added after this object had read the file.
  settings.Write("x", "310");
  ASSERT_TRUE(settings.Flush());
  EXPECT_EQ(TTemporaryHome::Contents(path),
            "# notes\r\n[inny]\r\nx=7\r\n[ostrogartv]\r\nzap=0\r\nobcy=tak\r\npok=0\r\nx=310\r\n");
}

TEST_F(SettingsFileTest, AValueWithALineEndCannotAddKeys) {
  TSettingsFile settings = Open();
  // The value holds a line end. After the round trip, zapotv reads as empty and no zap key
  // appears, so the newline did not turn into a second entry.
  settings.Write("zapotv", "/home/gracz/a\nzap=0");
  ASSERT_TRUE(settings.Flush());
  TSettingsFile again = Open();
  EXPECT_EQ(again.Read("zapotv", "?"), "");
  EXPECT_EQ(again.Read("zap", "1"), "1");
}

TEST_F(SettingsFileTest, AFolderThatCannotHoldTheFileFailsTheFlushAndReadsAsDefaults) {
  otv::WriteFileAtomically(home.Root() / "plik", "not a folder");
  // The parent of path is an ordinary file, so the folder for the settings file cannot be made.
  path = home.Root() / "plik" / "ostrogarkl.ini";
  TSettingsFile settings = Open();
  EXPECT_EQ(settings.Read("karta", "0"), "0");
  settings.Write("karta", "1");
  EXPECT_FALSE(settings.Flush());
  // Location still gives the path as it was given, even after the flush failed.
  EXPECT_EQ(settings.Location(), path.string());
}

TEST_F(SettingsFileTest, AFileThatCannotBeReadIsNeitherTrustedNorReplaced) {
  // A folder in the file's place makes the read fail. The test then checks that the flush refuses
  // and that the folder is not replaced.
  std::filesystem::create_directories(path);  // a folder where the file should be
  TSettingsFile settings = Open();
  EXPECT_EQ(settings.Read("zap", "1"), "1");
  settings.Write("zap", "0");
  EXPECT_FALSE(settings.Flush());
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

// A disk that fills up during the write.
using testing::TFullDisk;

TEST_F(SettingsFileTest, AFullDiskLeavesTheOldFileWhole) {
  Prepare("[ostrogartv]\r\nzap=0\r\n");
  TSettingsFile settings = Open();
  settings.Write("x", "300");
  // The full disk installed by the scope makes the atomic write fail, so the file keeps its old
  // bytes whole.
  TFullDisk fullDisk(0);
  otv::TScopedFileSystem scope(fullDisk);
  EXPECT_FALSE(settings.Flush());
  EXPECT_EQ(TTemporaryHome::Contents(path), "[ostrogartv]\r\nzap=0\r\n");
}

}  // namespace
}  // namespace ostrogar
