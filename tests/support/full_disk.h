#pragma once

#include <algorithm>
#include <cerrno>
#include <cstddef>

#include "common/atomic_file.h"

namespace ostrogar::testing {

// The real system calls, but the disk is full after `room` bytes.
class TFullDisk : public otv::IFileSystem {
 public:
  explicit TFullDisk(std::size_t room) : room_(room) {}
  int Open(const char* path, int flags, mode_t mode) override {
    return otv::SystemFileSystem().Open(path, flags, mode);
  }
  ssize_t Write(int fd, const void* data, std::size_t size) override {
    if (room_ == 0) {
      errno = ENOSPC;
      return -1;
    }
    const std::size_t part = std::min(size, room_);
    const ssize_t written = otv::SystemFileSystem().Write(fd, data, part);
    if (written > 0) room_ -= static_cast<std::size_t>(written);
    return written;
  }
  int Sync(int fd) override { return otv::SystemFileSystem().Sync(fd); }
  int Close(int fd) override { return otv::SystemFileSystem().Close(fd); }
  int Rename(const char* from, const char* to) override {
    return otv::SystemFileSystem().Rename(from, to);
  }
  int Truncate(int fd, off_t length) override {
    return otv::SystemFileSystem().Truncate(fd, length);
  }

 private:
  std::size_t room_;
};

}  // namespace ostrogar::testing
