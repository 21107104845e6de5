#include "generator/storage/recovery_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temporary_folder.h"

// The copy of unsaved changes is built and written by a thread of its own: the window hands it a
// snapshot and goes on. Whatever the moment the program ends, the folder holds a whole copy of
// the character, or none.
namespace ostrogar {
namespace {

namespace fs = std::filesystem;
using otv::testing::ReadBytes;
using otv::testing::TTemporaryFolder;

// The bytes of a character large enough to take a while, built only when the test lets them.
class THeldCopy {
 public:
  TCopyBytes Bytes() {
    return [this] {
      started_.set_value();
      release_.get_future().wait();
      return bytes;
    };
  }
  void WaitUntilStarted() { startedSeen_.wait(); }
  void Release() { release_.set_value(); }

  const std::string bytes = std::string(1 << 20, 'x') + "\r\n";

 private:
  std::promise<void> started_;
  std::future<void> startedSeen_ = started_.get_future();
  std::promise<void> release_;
};

std::vector<fs::path> Copies(const fs::path& folder) {
  std::vector<fs::path> copies;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".otv") copies.push_back(entry.path());
  return copies;
}

TEST(RecoveryStore, AQuitWhileACopyIsBeingWrittenLeavesAWholeCopyOrNone) {
  const struct {
    const char* name;
    bool closed;  // a close removes the copy; a program ended otherwise leaves its last copy
  } cases[] = {{"close during the write", true}, {"end during the write", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TTemporaryFolder folder;
    THeldCopy held;
    auto store = std::make_unique<TRecoveryStore>(folder.Path());
    ASSERT_EQ(store->Prepare(), "");
    store->Keep(held.Bytes(), folder / "Żółwik.otv", "13.12.2026, 11:45:07");
    held.WaitUntilStarted();
    if (c.closed) store->Remove();
    // The end waits for the write in flight; the copy is let go meanwhile.
    std::thread ending([&store] { store.reset(); });
    held.Release();
    ending.join();

    const std::vector<fs::path> copies = Copies(folder.Path());
    if (c.closed) {
      EXPECT_TRUE(copies.empty());
    } else {
      ASSERT_EQ(copies.size(), 1U);
      EXPECT_EQ(ReadBytes(copies[0]), held.bytes);
      TRecoveryStore next(folder.Path());
      EXPECT_EQ(next.Orphans().copies.size(), 1U) << "offered at the next start";
    }
    for (const std::string& name : folder.Names())
      EXPECT_FALSE(name.ends_with(".ostrogar-tmp")) << name;
  }
}

// A character that cannot be written (its bytes throw) leaves the last good copy in place.
TEST(RecoveryStore, ACopyThatCannotBeBuiltKeepsTheOneBefore) {
  TTemporaryFolder folder;
  TRecoveryStore store(folder.Path());
  ASSERT_EQ(store.Prepare(), "");
  store.Keep([] { return std::string("Borgil\r\n"); }, {}, "13.12.2026, 11:45:07");
  store.Flush();
  store.Keep([]() -> std::string { throw std::runtime_error("tekst spoza strony kodowej"); }, {},
             "13.12.2026, 11:45:09");
  store.Flush();
  const std::vector<fs::path> copies = Copies(folder.Path());
  ASSERT_EQ(copies.size(), 1U);
  EXPECT_EQ(ReadBytes(copies[0]), "Borgil\r\n");
}

}  // namespace
}  // namespace ostrogar
