#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <vector>

#include "generator/platform/settings_store.h"

namespace ostrogar {

// The files loaded or saved last, newest first, as the menu "Ostatnio otwierane" lists them and
// the settings keep them between runs. Once attached to the settings, every change is written at
// once, merged with what other copies of the program wrote meanwhile: two copies keep each
// other's files, and a program that is killed has lost none.
class TRecentFiles {
 public:
  static constexpr std::size_t kCapacity = 8;

  const std::vector<std::filesystem::path>& Files() const { return files_; }

  // The file goes to the top; the oldest beyond the capacity drop off. A failure to write the
  // settings throws TUserError; the list is changed all the same.
  void Add(const std::filesystem::path& file);
  void Remove(const std::filesystem::path& file);

  // Reads the list from the settings, which keep it from then on.
  void Attach(ISettingsStore& settings);

  // Called whenever the list changes.
  void SetListener(std::function<void()> listener) { listener_ = std::move(listener); }

 private:
  void Changed() const;
  void Read(ISettingsStore& settings);
  void Write(ISettingsStore& settings) const;
  // Applies `change` to the list as the settings hold it now, and writes it back.
  template <class TChange>
  void Update(TChange change);

  std::vector<std::filesystem::path> files_;
  std::function<void()> listener_;
  ISettingsStore* settings_ = nullptr;
};

}  // namespace ostrogar
