#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "generator/platform/settings_store.h"
#include "generator/storage/ini_document.h"

namespace ostrogar {

// The program's settings file: ostrogarkl.ini, section [ostrogartv], directly in the user's
// settings folder (see user_folders.h).
std::filesystem::path SettingsFilePath();
// The settings file an older copy of the program kept in the Windows folder; empty elsewhere.
std::filesystem::path FormerSettingsFilePath();
inline constexpr std::string_view kSettingsSection = "ostrogartv";

// One section of an INI file. The file is read at the first Read and not again; a file that is
// missing or cannot be read gives the defaults. Flush writes the values written since the last
// flush into the file as it then stands, so keys and sections the program does not know, and
// keys another copy of the program changed meanwhile, survive. The file is created by the first
// flush, and a flush never leaves it half written. While it does not exist, the values are
// read from `startingValues` when that file exists (the settings an older copy kept elsewhere),
// and the first flush writes them all into the settings file, so they are taken over once.
class TSettingsFile final : public ISettingsStore {
 public:
  TSettingsFile(std::filesystem::path path, std::string section,
                std::filesystem::path startingValues = {});

  std::string Read(const std::string& key, const std::string& defaultValue) override;
  // A value with a line end in it could not be read back as it is; it is kept empty instead.
  void Write(const std::string& key, const std::string& value) override;
  // A file that forbids writing is left as it is, and that is no failure: the user froze the
  // settings.
  bool Flush() override;
  bool Update(const std::function<void()>& change) override;
  std::string FailureReason() const override { return failure_; }
  std::string Location() const override;

 private:
  const TIniDocument& Document();
  void FlushOrThrow();
  // Runs `work` holding the lock the copies of the program share; false when it failed.
  bool Locked(const std::function<void()>& work);
  std::filesystem::path LockPath() const;

  std::filesystem::path path_;
  std::string section_;
  std::filesystem::path startingValues_;
  bool takesOver_ = false;  // the document was read from the starting values
  std::optional<TIniDocument> document_;
  std::vector<std::pair<std::string, std::string>> unwritten_;
  std::string failure_;
};

}  // namespace ostrogar
