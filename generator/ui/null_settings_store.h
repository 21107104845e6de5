#pragma once

#include "generator/platform/settings_store.h"

namespace ostrogar {

// Settings that are not kept yet: every key reads as its default and nothing is written.
class TNullSettingsStore final : public ISettingsStore {
 public:
  std::string Read(const std::string& key, const std::string& defaultValue) override;
  void Write(const std::string& key, const std::string& value) override;
  bool Flush() override { return true; }
  std::string Location() const override;
};

}  // namespace ostrogar
