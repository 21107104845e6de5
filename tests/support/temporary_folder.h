#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace ostrogar::testing {

// A new empty folder for one test, removed with everything in it afterwards.
class TTemporaryFolder {
 public:
  TTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ostrogar-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TTemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TTemporaryFolder(const TTemporaryFolder&) = delete;
  TTemporaryFolder& operator=(const TTemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace ostrogar::testing
