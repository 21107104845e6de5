/*
 * Mount makes a unique temporary folder and mounts a 64 KiB tmpfs on it, giving null on any
 * failure; the destructor detaches and removes it, and Fill and MakeReadOnly spoil the disk in
 * between.
 */
#include "tests/faults/small_disk.h"

#include <sys/mount.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace ostrogar::testing {

namespace fs = std::filesystem;

std::unique_ptr<TSmallDisk> TSmallDisk::Mount() {
  std::error_code error;
  const fs::path temporary = fs::temp_directory_path(error);
  if (error) return nullptr;
  std::string pattern = (temporary / "ostrogar-disk-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return nullptr;
  if (::mount("ostrogar-test", pattern.c_str(), "tmpfs", 0, "size=64k") != 0) {
    fs::remove(pattern, error);
    return nullptr;
  }
  return std::unique_ptr<TSmallDisk>(new TSmallDisk(pattern));
}

TSmallDisk::~TSmallDisk() {
  ::umount2(path_.c_str(), MNT_DETACH);
  std::error_code ignored;
  fs::remove(path_, ignored);
}

void TSmallDisk::Fill() const {
  std::ofstream filler(path_ / "filler", std::ios::binary);
  const std::string block(512, 'x');
  // Each 512-byte block is flushed, so the loop stops at the first block the disk refuses.
  while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
  }
}

void TSmallDisk::MakeReadOnly() const {
  if (::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, "size=64k") != 0)
    throw std::system_error(errno, std::generic_category(), "remount read-only");
}

}  // namespace ostrogar::testing
