/*
 * Tests the file-type registration for Windows. ClassesEntries gives the fixed list of keys and
 * default values for a program path. TWindowsFileTypes writes every entry through an
 * IClassesRegistry on each Register call and announces a change only when some value differed. An
 * in-memory registry records the writes and can refuse chosen keys, and on Windows the user's real
 * registry is checked under a test key.
 */
#include "generator/storage/windows_file_types.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace ostrogar {
namespace {

constexpr char kProgram[] = R"(C:\Program Files\Ostrogar\ostrogar.exe)";

TEST(WindowsFileTypes, TheSixKeysInTheirOrderWithTheCommandQuoted) {
  const std::vector<TClassesEntry> expected = {
      {".otv", "OTVKL"},
      {"OTVKL", "Postać O:TV Kadrelin"},
      {R"(OTVKL\DefaultIcon)", std::string(kProgram) + ",0"},
      {R"(OTVKL\Shell)", "This_Is_Our_Default_Action"},
      {R"(OTVKL\Shell\This_Is_Our_Default_Action)", "Otwórz postać"},
      {R"(OTVKL\Shell\This_Is_Our_Default_Action\command)",
       R"("C:\Program Files\Ostrogar\ostrogar.exe" "%1")"},
  };
  EXPECT_EQ(ClassesEntries(kProgram), expected);
}

// A registry in memory; the keys named in `refused` cannot be written.
class TFakeRegistry final : public IClassesRegistry {
 public:
  std::map<std::string, std::string> values;
  std::set<std::string> refused;
  std::vector<std::string> written;
  int announced = 0;

  // changed is only ever set, never cleared, so it ends true if any key in the run got a new
  // value. A refused key returns false before it records or changes anything.
  bool SetDefaultValue(const std::string& key, const std::string& value, bool& changed) override {
    if (refused.count(key) != 0) return false;
    written.push_back(key);
    changed = changed || values[key] != value;
    values[key] = value;
    return true;
  }
  void AnnounceChange() override { ++announced; }
};

TEST(WindowsFileTypes, EveryStartWritesEveryKeyAndAnnouncesOnlyAChange) {
  TFakeRegistry registry;
  TWindowsFileTypes fileTypes(registry);
  fileTypes.Register(kProgram);
  // The first run writes all six keys and announces once because they are new. The second run
  // writes them all again but finds nothing changed.
  EXPECT_EQ(registry.written.size(), 6u);
  EXPECT_EQ(registry.announced, 1);
  fileTypes.Register(kProgram);
  EXPECT_EQ(registry.written.size(), 12u);
  EXPECT_EQ(registry.announced, 1);
  fileTypes.Register(R"(D:\Gry\ostrogar.exe)");  // the program was moved
  // With a new path, only DefaultIcon and the command value differ, and that is enough for one
  // more announcement.
  EXPECT_EQ(registry.announced, 2);
  EXPECT_EQ(registry.values[R"(OTVKL\DefaultIcon)"], R"(D:\Gry\ostrogar.exe,0)");
}

TEST(WindowsFileTypes, AKeyThatCannotBeWrittenIsPassedOver) {
  TFakeRegistry registry;
  registry.refused = {"OTVKL"};
  TWindowsFileTypes(registry).Register(kProgram);
  // The refused key is skipped, and the other five are still written.
  EXPECT_EQ(registry.written.size(), 5u);
  EXPECT_EQ(registry.values.count("OTVKL"), 0u);
  EXPECT_EQ(registry.values[R"(OTVKL\Shell)"], "This_Is_Our_Default_Action");
}

#ifdef _WIN32
// The real registry of the user, under a key of the test's own.
TEST(WindowsFileTypes, TheUsersRegistryKeepsPolishTextsAndPathsWithSpaces) {
  TUserClassesRegistry registry(R"(Software\OstrogarTest\Classes)");
  const std::string program = R"(C:\Użytkownicy\Zażółć gęślą\ostrogar.exe)";
  TWindowsFileTypes(registry).Register(program);
  for (const TClassesEntry& entry : ClassesEntries(program))
    EXPECT_EQ(registry.DefaultValue(entry.key), entry.value) << entry.key;
  // Writing the value that was just registered reports no change, so the stored text compares
  // equal after going through the registry.
  bool changed = false;
  EXPECT_TRUE(registry.SetDefaultValue("OTVKL", "Postać O:TV Kadrelin", changed));
  EXPECT_FALSE(changed);
}
#endif

}  // namespace
}  // namespace ostrogar
