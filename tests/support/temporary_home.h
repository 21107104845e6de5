#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/atomic_file.h"
#include "common/outside_file.h"
#include "common/path_text.h"
#include "tests/support/temporary_folder.h"

namespace ostrogar::testing {

// A fresh home for one test: $HOME, $XDG_CONFIG_HOME and $XDG_DATA_HOME point into a new
// temporary folder while it lives, and the folder is removed afterwards.
class TTemporaryHome {
 public:
  TTemporaryHome() {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    Set("HOME", root_.Path());
    Set("XDG_CONFIG_HOME", root_ / ".config");
    Set("XDG_DATA_HOME", root_ / ".local/share");
  }
  ~TTemporaryHome() {
    for (const auto& [name, value] : saved_)
      SetVariable(name, value);
  }
  TTemporaryHome(const TTemporaryHome&) = delete;
  TTemporaryHome& operator=(const TTemporaryHome&) = delete;

  const std::filesystem::path& Root() const { return root_.Path(); }
  std::filesystem::path Config() const { return root_ / ".config"; }
  std::filesystem::path Data() const { return root_ / ".local/share"; }

  static void Set(const char* name, const std::filesystem::path& value) {
    SetVariable(name, otv::Utf8FromPath(value));
  }
  // Sets the environment variable, or removes it when there is no value.
  static void SetVariable(const char* name, const std::optional<std::string>& value) {
#ifdef _WIN32
    _putenv_s(name, value ? value->c_str() : "");
#else
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
#endif
  }

  // The file's bytes, or "<missing>".
  static std::string Contents(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path)) return "<missing>";
    return otv::ReadWholeFile(path, otv::kDocumentFileLimit);
  }

 private:
  static constexpr const char* kNames[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};
  otv::testing::TTemporaryFolder root_;
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

}  // namespace ostrogar::testing
