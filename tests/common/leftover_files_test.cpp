#include "common/leftover_files.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/file_system.h"
#include "tests/common/links.h"
#include "tests/support/temporary_folder.h"

namespace otv {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// Only files of a writer's names, held by nobody, are touched.
TEST(Leftovers, WhatIsNotProvablyLeftByADeadWriterStays) {
  TTemporaryFolder folder;
  std::vector<std::string> kept = {
      "a.otv.ostrogar-tmp",                       // not hidden
      ".a.otv.abc.ostrogar-tmp",                  // no writer's unique part
      ".a.otv.ABCDEFGH.ostrogar-tmp",             // nor this
      ".e.txt.0123456789abcdef.ostrogar-append",  // not a note
      "cel.otv",
  };
  for (const std::string& name : kept)
    WriteBytes(folder / name, "x");
  const std::string inFolderPlace = ".b.otv.abcdefgh.ostrogar-tmp";
  fs::create_directory(folder / inFolderPlace);
  kept.push_back(inFolderPlace);
  const std::string link = ".c.otv.abcdefgh.ostrogar-tmp";
  if (testing::MakeLink("cel.otv", folder / link)) kept.push_back(link);
  const std::string held = ".d.otv.abcdefgh.ostrogar-tmp";  // by a writer that runs
  WriteBytes(folder / held, "x");
  TOpenFile holder(Files().Open(TFolder(), folder / held, TOpenFor::Locking));
  ASSERT_EQ(Files().Lock(holder.Get(), false), 0);
  kept.push_back(held);

  RemoveLeftovers(folder.Path());
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(folder.Names(), kept);
  EXPECT_EQ(ReadBytes(folder / "cel.otv"), "x");

  holder.Close();  // its writer is gone now
  RemoveLeftovers(folder.Path());
  EXPECT_FALSE(fs::exists(folder / held));
}

// Loading a thousand files from one folder looks at the folder's names once, not a thousand
// times; another folder is swept on its first visit.
TEST(Leftovers, EachFolderIsSweptOnceARun) {
  TTemporaryFolder folder;
  fs::create_directory(folder / "inny");
  const std::string leftover = ".a.otv.abcdefgh.ostrogar-tmp";
  WriteBytes(folder / leftover, "x");
  RemoveLeftoversOnce(folder.Path());
  EXPECT_FALSE(fs::exists(folder / leftover));

  WriteBytes(folder / leftover, "x");
  RemoveLeftoversOnce(folder.Path());
  EXPECT_TRUE(fs::exists(folder / leftover)) << "swept already in this run";
  WriteBytes(folder / "inny" / leftover, "x");
  RemoveLeftoversOnce(folder / "inny");
  EXPECT_FALSE(fs::exists(folder / "inny" / leftover));
}

}  // namespace
}  // namespace otv
