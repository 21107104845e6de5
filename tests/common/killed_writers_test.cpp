#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>

#include "common/atomic_file.h"
#include "common/leftover_files.h"
#include "tests/common/killed_child.h"
#include "tests/support/temporary_folder.h"

// Writers killed at random moments, as a user's program may be: the file is always whole, old
// or new, and what the killed writer left is gone after the next write. OSTROGAR_KILL_ROUNDS
// asks for more rounds.
namespace otv {
namespace {

namespace fs = std::filesystem;
using testing::TTemporaryFolder;
using testing::WriteBytes;
using Clock = std::chrono::steady_clock;

std::string Pattern(std::size_t size, char first) {
  std::string bytes(size, first);
  for (std::size_t i = 0; i < size; i += 61)
    bytes[i] = static_cast<char>(first + i % 7);
  return bytes;
}

// The file's bytes, read into the same buffer round after round: fresh memory for megabytes in
// each round would cost more than the writes under test.
const std::string& ContentOf(const fs::path& path) {
  static std::string buffer;
  std::ifstream in(path, std::ios::binary);
  buffer.resize(static_cast<std::size_t>(fs::file_size(path)));
  in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  buffer.resize(static_cast<std::size_t>(in.gcount()));
  return buffer;
}

// How long `work` takes in a child that is not killed: the kills fall within that time.
std::chrono::microseconds Duration(const std::function<void()>& work) {
  const auto start = Clock::now();
  testing::RunAndKill(work, std::chrono::seconds(30));
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
}

// The folder the writers are killed in: in memory where the system has one, as only the moment
// of the kill matters and a disk's flushes would make each round slow. OSTROGAR_KILL_FOLDER
// names another, for example on a disk.
fs::path KillFolder() {
  if (const char* asked = std::getenv("OSTROGAR_KILL_FOLDER")) return asked;
  std::error_code error;
  if (fs::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return fs::temp_directory_path();
}

// Where a round kills its writer: at a random moment of its run (in a write, a flush, the
// rename, or before it began), or, in every other round, in the middle of a write at a random
// byte, which a busy machine cannot make miss.
class TKiller {
 public:
  TKiller(std::uint32_t seed, const std::function<void()>& work, std::size_t bytes)
      : random_(seed), work_(work), moment_(0, Duration(work).count()), byte_(1, bytes - 1) {}

  // Runs the work once and kills it; true when the round died in the middle of a write.
  bool Round(int round) {
    ++tally_.rounds;
    if (round % 2 == 0) {
      tally_.killed += testing::RunAndKill(work_, std::chrono::microseconds(moment_(random_)));
      return false;
    }
    const std::size_t room = byte_(random_);
    const bool died = testing::RunAndKill(
        [&] {
          testing::TDyingDisk disk(room);
          TScopedFileSystem scope(disk);
          work_();
        },
        std::chrono::seconds(30));
    tally_.killed += died;
    return died;
  }

 private:
  struct TTally {
    int killed = 0;
    int rounds = 0;
    ~TTally() { std::cout << "killed before the end in " << killed << " of " << rounds << "\n"; }
  };

  std::mt19937 random_;
  std::function<void()> work_;
  std::uniform_int_distribution<long> moment_;
  std::uniform_int_distribution<std::size_t> byte_;
  TTally tally_;
};

TEST(KilledWriters, ASaveKilledAnywhereLeavesTheOldOrTheNewFileAndTheNextSaveNoLeftover) {
  TTemporaryFolder folder(KillFolder());
  const fs::path target = folder / "postać.otv";
  const std::string old = Pattern(1 << 20, 'a');
  const std::string replacement = Pattern(1 << 20, 'n');
  WriteFileAtomically(target, old);
  TKiller killer(
      20260315, [&] { WriteFileAtomically(target, replacement); }, replacement.size());
  for (int round = 0; round < testing::KillRounds(200); ++round) {
    const bool diedInAWrite = killer.Round(round);
    const std::string& now = ContentOf(target);
    ASSERT_TRUE(now == old || now == replacement) << round << ": " << now.size();
    if (diedInAWrite) {
      ASSERT_EQ(now, old) << round;
      ASSERT_EQ(folder.Names().size(), 2u) << round << ": the temporary file is left";
    }
    WriteFileAtomically(target, old);  // the next save: nothing of this round may stay
    ASSERT_EQ(folder.Names(), std::vector<std::string>{"postać.otv"}) << round;
  }
}

TEST(KilledWriters, AnAppendKilledAnywhereEndsAsTheOldFileOrWithTheWholeSheet) {
  TTemporaryFolder folder(KillFolder());
  const fs::path target = folder / "postacie.txt";
  const std::string old = Pattern(1 << 20, 'a');
  const std::string sheet = Pattern(256 << 10, 'n');
  const std::string whole = old + sheet;
  WriteBytes(target, old);
  // The note beside the file is written first: a death at a byte of it or of the sheet.
  TKiller killer(
      20260316, [&] { AppendToFile(target, sheet); }, sheet.size());
  for (int round = 0; round < testing::KillRounds(150); ++round) {
    ASSERT_EQ(::truncate(target.c_str(), static_cast<off_t>(old.size())), 0);
    const bool diedInAWrite = killer.Round(round);
    if (diedInAWrite) {
      ASSERT_EQ(folder.Names().size(), 2u) << round << ": the note stays";
    }
    // What the next program does first: an append to the file, or its start in the folder.
    if (round % 4 < 2)
      AppendToFile(target, "");
    else
      RemoveLeftovers(folder.Path());
    const std::string& now = ContentOf(target);
    ASSERT_TRUE(now == old || now == whole) << round << ": " << now.size();
    if (diedInAWrite) {
      ASSERT_EQ(now, old) << round;
    }
    ASSERT_EQ(folder.Names(), std::vector<std::string>{"postacie.txt"}) << round;
  }
}

}  // namespace
}  // namespace otv
