#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <string>

#include "common/atomic_file.h"
#include "common/user_error.h"
#include "tests/common/links.h"
#include "tests/support/temporary_folder.h"

// In a folder everyone may write to and only owners may clean (/tmp), a stranger may plant a
// link named like the file a player is about to write, leading to the player's own files. The
// writers follow such a link only as the system would: when it is the folder's owner's or the
// player's.
namespace otv {
namespace {

namespace fs = std::filesystem;
using namespace testing;

constexpr uid_t kStranger = 54321;

struct TWriter {
  const char* name;
  std::function<void(const fs::path&)> write;
};

const TWriter kWriters[] = {
    {"a save", [](const fs::path& file) { WriteFileAtomically(file, "nowa\r\n"); }},
    {"an append", [](const fs::path& file) { AppendToFile(file, "nowa\r\n"); }},
};

TEST(ProtectedLinks, AStrangersLinkInASharedFolderIsNotFollowed) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "only root can give a link to another user";
  }
  for (const TWriter& writer : kWriters) {
    for (const bool strangers : {true, false}) {
      SCOPED_TRACE(std::string(writer.name) + (strangers ? ", stranger's link" : ", own link"));
      TTemporaryFolder folder;
      const fs::path shared = folder / "tmp";
      const fs::path victim = folder / "postać.otv";
      fs::create_directory(shared);
      ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
      WriteBytes(victim, "stara\r\n");
      const fs::path link = shared / "karta.otv";
      OSTROGAR_LINK_OR_SKIP(victim, link);
      if (!strangers) {
        writer.write(link);
        EXPECT_NE(ReadBytes(victim), "stara\r\n") << "followed";
        continue;
      }
      ASSERT_EQ(::lchown(link.c_str(), kStranger, kStranger), 0);
      try {
        writer.write(link);
        ADD_FAILURE() << "written through the link";
      } catch (const TFileError& error) {
        EXPECT_EQ(FileErrorMessage(error),
                  "Plik „" + link.string() +
                      "”: to dowiązanie symboliczne innego użytkownika w folderze wspólnym dla "
                      "wszystkich; nic nie zostanie przez nie zapisane.");
      }
      EXPECT_EQ(ReadBytes(victim), "stara\r\n");
      EXPECT_EQ(std::distance(fs::directory_iterator(shared), fs::directory_iterator()), 1)
          << "nothing left beside the link";
    }
  }
}

}  // namespace
}  // namespace otv
