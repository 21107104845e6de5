#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "common/user_error.h"

// The programs' writers of files, each as a test sees it: a save of something that differs from
// what the file held before.
namespace ostrogar::testing {

struct TWriter {
  std::string name;
  // Saves (or appends) to `target`; throws otv::TFileError when that fails.
  std::function<void(const std::filesystem::path& target)> save;
};

std::vector<TWriter> Writers();

// Names the writer in a failed test's message.
inline void PrintTo(const TWriter& writer, std::ostream* out) {
  *out << writer.name;
}

}  // namespace ostrogar::testing
