#include "generator/exports/file_names.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <system_error>

#include "common/path_text.h"

namespace ostrogar {
namespace {

namespace fs = std::filesystem;

// Only ASCII letters are folded: a collision of other letters that a file system folds is
// still caught when the sheets are written (see otvsheet's WritePdf).
std::string Folded(std::string name) {
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return name;
}

std::string Stem(const fs::path& input) {
  return otv::Utf8FromPath(input.filename().replace_extension());
}

// The name of the folder the character file is in, as the system finds it from here.
std::string FolderName(const fs::path& input) {
  std::error_code error;
  const fs::path whole = fs::absolute(input, error).lexically_normal();
  return error ? std::string() : otv::Utf8FromPath(whole.parent_path().filename());
}

// The `attempt`-th name tried for a file whose plain name another one shares, from 1.
std::string SharedName(const std::string& stem, const std::string& folder, int attempt) {
  std::string label = folder;
  if (label.empty() || attempt > 1) label += (label.empty() ? "" : ", ") + std::to_string(attempt);
  return stem + " (" + label + ").pdf";
}

}  // namespace

std::vector<fs::path> BatchPdfPaths(const fs::path& folder, const std::vector<fs::path>& inputs) {
  std::map<std::string, int> uses;
  for (const fs::path& input : inputs)
    ++uses[Folded(Stem(input) + ".pdf")];
  // The plain names that stay are taken first, so that no added label can meet one of them.
  std::set<std::string> taken;
  for (const auto& [name, count] : uses)
    if (count == 1) taken.insert(name);

  std::vector<fs::path> paths;
  for (const fs::path& input : inputs) {
    std::string name = Stem(input) + ".pdf";
    if (uses[Folded(name)] > 1) {
      const std::string folderName = FolderName(input);
      for (int attempt = 1;; ++attempt) {
        name = SharedName(Stem(input), folderName, attempt);
        if (taken.insert(Folded(name)).second) break;
      }
    }
    paths.push_back(folder / otv::PathFromUtf8(name));
  }
  return paths;
}

std::string ProposedFileName(std::string_view name, std::string_view race,
                             std::string_view extension) {
  std::string proposed = std::string(name) + "-" + std::string(race) + std::string(extension);
  std::replace(proposed.begin(), proposed.end(), '/', '_');
  std::replace(proposed.begin(), proposed.end(), '\0', '_');
  return proposed;
}

}  // namespace ostrogar
