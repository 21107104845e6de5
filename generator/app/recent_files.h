#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <vector>

#include "generator/platform/settings_store.h"

namespace ostrogar {

// The files loaded or saved last, newest first, as the menu "Ostatnio otwierane" lists them and
// the settings keep them between runs.
class TRecentFiles {
 public:
  static constexpr std::size_t kCapacity = 8;

  const std::vector<std::filesystem::path>& Files() const { return files_; }

  // The file goes to the top; the oldest beyond the capacity drop off.
  void Add(const std::filesystem::path& file);
  void Remove(const std::filesystem::path& file);

  void Read(ISettingsStore& settings);
  void Write(ISettingsStore& settings) const;

  // Called whenever the list changes.
  void SetListener(std::function<void()> listener) { listener_ = std::move(listener); }

 private:
  void Changed() const;

  std::vector<std::filesystem::path> files_;
  std::function<void()> listener_;
};

}  // namespace ostrogar
