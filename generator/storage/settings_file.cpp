#include "generator/storage/settings_file.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "common/file_lock.h"
#include "common/leftover_files.h"
#include "common/user_error.h"
#include "common/path_text.h"
#include "generator/storage/user_folders.h"

namespace ostrogar {
namespace {

constexpr std::string_view kSettingsFileName = "ostrogarkl.ini";
constexpr std::string_view kLineEnd = "\r\n";

bool HoldsLineEnd(std::string_view value) {
  return value.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

std::filesystem::path SettingsFilePath() {
  const std::filesystem::path folder = SettingsFolder();
  return folder.empty() ? std::filesystem::path() : folder / kSettingsFileName;
}

std::filesystem::path FormerSettingsFilePath() {
  const std::filesystem::path folder = FormerSettingsFolder();
  return folder.empty() ? std::filesystem::path() : folder / kSettingsFileName;
}

TSettingsFile::TSettingsFile(std::filesystem::path path, std::string section,
                             std::filesystem::path startingValues)
    : path_(std::move(path)),
      section_(std::move(section)),
      startingValues_(std::move(startingValues)) {}

std::string TSettingsFile::Location() const {
  return otv::Utf8FromPath(path_);
}

const TIniDocument& TSettingsFile::Document() {
  if (!document_) {
    // The first read is at the start: what a save that was killed left in the folder goes first.
    if (!path_.empty()) otv::RemoveLeftoversOnce(path_.parent_path());
    try {
      document_ = path_.empty() ? TIniDocument() : ReadIniFile(path_);
      std::error_code missing;
      if (!startingValues_.empty() && !std::filesystem::exists(path_, missing)) {
        document_ = ReadIniFile(startingValues_);
        takesOver_ = true;
      }
    } catch (const std::exception&) {
      document_ = TIniDocument();
    }
  }
  return *document_;
}

std::string TSettingsFile::Read(const std::string& key, const std::string& defaultValue) {
  return Document().Value(section_, key).value_or(defaultValue);
}

void TSettingsFile::Write(const std::string& key, const std::string& value) {
  const std::string kept = HoldsLineEnd(value) ? std::string() : value;
  Document();
  document_->SetValue(section_, key, kept);
  const auto same = [&](const auto& entry) { return entry.first == key; };
  const auto found = std::find_if(unwritten_.begin(), unwritten_.end(), same);
  if (found != unwritten_.end()) {
    found->second = kept;
  } else {
    unwritten_.emplace_back(key, kept);
  }
}

bool TSettingsFile::Flush() {
  return Locked([this] { FlushOrThrow(); });
}

bool TSettingsFile::Update(const std::function<void()>& change) {
  return Locked([&] {
    std::error_code missing;
    if (!path_.empty() && std::filesystem::exists(path_, missing)) {
      // What this program wrote and has not flushed yet stays on top of what is there now.
      TIniDocument current = ReadIniFile(path_);
      for (const auto& [key, value] : unwritten_)
        current.SetValue(section_, key, value);
      document_ = std::move(current);
    }
    change();
    FlushOrThrow();
  });
}

// Every copy of the program takes the same lock, a hidden file beside the settings, so that
// their reads and writes of the file come one after the other.
std::filesystem::path TSettingsFile::LockPath() const {
  std::string name = ".";  // piece by piece: GCC 12 warns falsely about "." + std::string
  name += otv::Utf8FromPath(path_.filename());
  name += ".lock";
  return path_.parent_path() / otv::PathFromUtf8(name);
}

bool TSettingsFile::Locked(const std::function<void()>& work) {
  failure_.clear();
  try {
    if (path_.empty()) throw otv::TFileError(ENOENT, path_);
    std::error_code ignored;
    std::filesystem::create_directories(path_.parent_path(), ignored);
    const auto lock = otv::TFileLock::Take(LockPath());  // none where locks cannot be made
    work();
    return true;
  } catch (const otv::TFileError& error) {
    if (error.IsReadOnlyFile()) return true;
    failure_ = otv::FileErrorReason(error);
  } catch (const std::exception& error) {
    failure_ = error.what();
  }
  return false;
}

void TSettingsFile::FlushOrThrow() {
  Document();
  // A file that exists but cannot be read is left alone rather than replaced by our keys only.
  std::error_code missing;
  TIniDocument current = takesOver_ && !std::filesystem::exists(path_, missing)
                             ? *document_
                             : ReadIniFile(path_);
  for (const auto& [key, value] : unwritten_) {
    current.SetValue(section_, key, value);
  }
  WriteIniFile(path_, current, kLineEnd);
  document_ = std::move(current);
  unwritten_.clear();
}

}  // namespace ostrogar
