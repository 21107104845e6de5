#pragma once

#include <algorithm>
#include <cerrno>
#include <cstddef>

#include "common/file_system.h"

namespace ostrogar::testing {

// The real system calls, but the disk is full after `room` bytes.
class TFullDisk : public otv::TFileSystem {
 public:
  explicit TFullDisk(std::size_t room) : room_(room) {}
  std::ptrdiff_t Write(otv::TFileHandle file, const void* data, std::size_t size) override {
    if (room_ == 0) {
      errno = ENOSPC;
      return -1;
    }
    const std::size_t part = std::min(size, room_);
    const std::ptrdiff_t written = TFileSystem::Write(file, data, part);
    if (written > 0) room_ -= static_cast<std::size_t>(written);
    return written;
  }

 private:
  std::size_t room_;
};

}  // namespace ostrogar::testing
