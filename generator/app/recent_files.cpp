/*
 * Keeps the newest-first recent-file list in step with the settings: each change rereads the
 * stored list, applies the edit, writes every key back and then notifies the listener.
 */
#include "generator/app/recent_files.h"

#include <algorithm>

#include "common/path_text.h"
#include "common/user_error.h"
#include "generator/app/program_settings.h"
#include "generator/storage/setting_keys.h"

namespace ostrogar {

static_assert(kRecentFileKeys.size() == TRecentFiles::kCapacity);

template <class TChange>
void TRecentFiles::Update(TChange change) {
  bool written = true;
  if (settings_) {
    // Rereading inside the update keeps entries another copy wrote since, so the change lands on
    // top of them.
    written = settings_->Update([&] {
      Read(*settings_);
      change();
      Write(*settings_);
    });
  } else {
    change();
  }
  // The listener runs before a failed write throws, so the menu still matches memory.
  Changed();
  if (!written) throw otv::TUserError(SettingsFailure(*settings_));
}

void TRecentFiles::Add(const std::filesystem::path& file) {
  Update([&] {
    std::erase(files_, file);
    files_.insert(files_.begin(), file);
    if (files_.size() > kCapacity) files_.resize(kCapacity);
  });
}

void TRecentFiles::Remove(const std::filesystem::path& file) {
  Update([&] { std::erase(files_, file); });
}

void TRecentFiles::Attach(ISettingsStore& settings) {
  settings_ = &settings;
  Read(settings);
  Changed();
}

void TRecentFiles::Read(ISettingsStore& settings) {
  files_.clear();
  for (TSettingKey key : kRecentFileKeys) {
    std::filesystem::path file = otv::PathFromUtf8(ReadSetting(settings, key));
    if (!file.empty() && std::find(files_.begin(), files_.end(), file) == files_.end())
      files_.push_back(std::move(file));
  }
}

void TRecentFiles::Write(ISettingsStore& settings) const {
  for (std::size_t i = 0; i < kRecentFileKeys.size(); ++i)
    WriteSetting(settings, kRecentFileKeys[i], i < files_.size() ? otv::Utf8FromPath(files_[i]) : "");
}

void TRecentFiles::Changed() const {
  if (listener_) listener_();
}

}  // namespace ostrogar
