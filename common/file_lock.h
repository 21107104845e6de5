#pragma once

#include <filesystem>
#include <memory>

#include "common/file_system.h"

namespace otv {

// A lock on a file of its own, held until it is released or the program ends: what tells
// running programs from those that are gone.
class TFileLock {
 public:
  // Takes the lock without waiting, creating the file when it is missing; none when another
  // program holds it or the file cannot be made (a link in its place is refused).
  static std::unique_ptr<TFileLock> TryTake(const std::filesystem::path& path);
  // Takes the lock, waiting for another program to release it; none when the file cannot be
  // made.
  static std::unique_ptr<TFileLock> Take(const std::filesystem::path& path);

 private:
  explicit TFileLock(TOpenFile file) : file_(std::move(file)) {}
  static std::unique_ptr<TFileLock> Taken(const std::filesystem::path& path, bool wait);

  TOpenFile file_;
};

}  // namespace otv
