#pragma once

#include <filesystem>
#include <memory>
#include <string>

// A fresh tmpfs of 64 KiB mounted on a temporary folder for one test, so that a disk can really
// be full or read-only. Mounting needs the right to (root, a container that allows it); where it
// is refused, Mount() gives null and the test skips itself.
namespace ostrogar::testing {

class TSmallDisk {
 public:
  static std::unique_ptr<TSmallDisk> Mount();
  ~TSmallDisk();
  TSmallDisk(const TSmallDisk&) = delete;
  TSmallDisk& operator=(const TSmallDisk&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  // Writes a file until the disk has no room left.
  void Fill() const;
  // From now on every change of the disk is refused (EROFS).
  void MakeReadOnly() const;

 private:
  explicit TSmallDisk(std::filesystem::path path) : path_(std::move(path)) {}
  std::filesystem::path path_;
};

}  // namespace ostrogar::testing
