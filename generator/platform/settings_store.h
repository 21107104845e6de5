#pragma once

#include <functional>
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
  // Reads the settings as they are in the file now, lets `change` read and write them, and
  // writes them at once, all under one lock that every copy of the program takes: what another
  // copy wrote meanwhile is kept, and so is this change. False when it could not be written.
  virtual bool Update(const std::function<void()>& change) = 0;
  // Why the last flush or update failed, to go on a sentence: "dysk jest pełny".
  virtual std::string FailureReason() const = 0;
  // Where the settings live, for messages.
  virtual std::string Location() const = 0;
};

}  // namespace ostrogar
