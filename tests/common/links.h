#pragma once

#include <filesystem>
#include <system_error>

// Symbolic links where the system lets a test make them: wine cannot, and Windows only in its
// developer mode. A test of links is skipped where none can be made, never faked.
namespace otv::testing {

inline constexpr char kNoLinksHere[] = "this system does not let a test make symbolic links";

inline bool MakeLink(const std::filesystem::path& target, const std::filesystem::path& link) {
  std::error_code error;
  std::filesystem::create_symlink(target, link, error);
  return !error;
}

}  // namespace otv::testing

// Makes the link or skips the test.
#define OSTROGAR_LINK_OR_SKIP(target, link)                          \
  if (!::otv::testing::MakeLink(target, link)) {                     \
    GTEST_SKIP() << ::otv::testing::kNoLinksHere;                     \
  }
