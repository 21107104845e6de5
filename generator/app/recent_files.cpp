#include "generator/app/recent_files.h"

#include <algorithm>

#include "common/path_text.h"
#include "generator/app/setting_keys.h"

namespace ostrogar {

static_assert(kRecentFileKeys.size() == TRecentFiles::kCapacity);

void TRecentFiles::Add(const std::filesystem::path& file) {
  std::erase(files_, file);
  files_.insert(files_.begin(), file);
  if (files_.size() > kCapacity) files_.resize(kCapacity);
  Changed();
}

void TRecentFiles::Remove(const std::filesystem::path& file) {
  if (std::erase(files_, file) > 0) Changed();
}

void TRecentFiles::Read(ISettingsStore& settings) {
  files_.clear();
  for (TSettingKey key : kRecentFileKeys) {
    std::filesystem::path file = otv::PathFromUtf8(ReadSetting(settings, key));
    if (!file.empty() && std::find(files_.begin(), files_.end(), file) == files_.end())
      files_.push_back(std::move(file));
  }
  Changed();
}

void TRecentFiles::Write(ISettingsStore& settings) const {
  for (std::size_t i = 0; i < kRecentFileKeys.size(); ++i)
    WriteSetting(settings, kRecentFileKeys[i], i < files_.size() ? otv::Utf8FromPath(files_[i]) : "");
}

void TRecentFiles::Changed() const {
  if (listener_) listener_();
}

}  // namespace ostrogar
