#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generator/platform/file_type_registration.h"

// Character files (*.otv) opened from the Windows desktop start this program with the file's
// path: the Windows form of the registration. The keys go under the current user's classes
// (HKEY_CURRENT_USER\Software\Classes), which Windows merges into HKEY_CLASSES_ROOT; writing
// HKEY_CLASSES_ROOT itself needs an administrator.
namespace ostrogar {

// The default value of one key below the classes.
struct TClassesEntry {
  std::string key;
  std::string value;
  friend bool operator==(const TClassesEntry&, const TClassesEntry&) = default;
};

// The keys of the registration, in the order they are written: the extension, the type with
// its description, its icon (the program's first), the default verb with its caption and its
// command. The command quotes the program's path, which may hold spaces ("C:\Program Files").
std::vector<TClassesEntry> ClassesEntries(std::string_view programPath);

// The registry as the registration uses it.
class IClassesRegistry {
 public:
  virtual ~IClassesRegistry() = default;
  // Sets the default value of the key, creating it when missing; true when the value is now
  // as asked. Sets `changed` when it was not before.
  virtual bool SetDefaultValue(const std::string& key, const std::string& value,
                               bool& changed) = 0;
  // Tells the desktop that the file types changed.
  virtual void AnnounceChange() = 0;
};

// Writes the entries at every start; a key that cannot be written is passed over and the rest
// are still written. The desktop hears of it only when something changed.
class TWindowsFileTypes final : public IFileTypeRegistration {
 public:
  explicit TWindowsFileTypes(IClassesRegistry& registry) : registry_(registry) {}
  void Register(const std::string& programPath) override;

 private:
  IClassesRegistry& registry_;
};

// The running user's classes, HKEY_CURRENT_USER\Software\Classes, or another key below
// HKEY_CURRENT_USER for a test. Windows only.
class TUserClassesRegistry final : public IClassesRegistry {
 public:
  explicit TUserClassesRegistry(std::string root = "Software\\Classes") : root_(std::move(root)) {}
  bool SetDefaultValue(const std::string& key, const std::string& value, bool& changed) override;
  void AnnounceChange() override;
  // The default value of the key; empty when it has none. For tests.
  std::string DefaultValue(const std::string& key) const;

 private:
  std::string root_;
};

}  // namespace ostrogar
