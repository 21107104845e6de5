#include "generator/storage/settings_file.h"

#include <algorithm>
#include <system_error>

#include "common/leftover_files.h"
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
    if (!path_.empty()) otv::RemoveLeftovers(path_.parent_path());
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
  try {
    FlushOrThrow();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void TSettingsFile::FlushOrThrow() {
  if (path_.empty()) throw std::filesystem::filesystem_error("no settings folder", {});
  std::error_code ignored;
  std::filesystem::create_directories(path_.parent_path(), ignored);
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
