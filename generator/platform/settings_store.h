#pragma once

#include <string>

namespace ostrogar {

// The program's settings: one section of key=value texts.
class ISettingsStore {
 public:
  virtual ~ISettingsStore() = default;
  virtual std::string Read(const std::string& key, const std::string& defaultValue) = 0;
  virtual void Write(const std::string& key, const std::string& value) = 0;
  // Writes everything to disk; false when that failed.
  virtual bool Flush() = 0;
  // Where the settings live, for messages.
  virtual std::string Location() const = 0;
};

}  // namespace ostrogar
