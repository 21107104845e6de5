#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "common/file_system.h"

// A writer killed where a test wants it: in a child process, so that it dies as a program
// does, with no destructor or handler run.
namespace otv::testing {

// Waits until the child ends or `delay` has passed, whichever comes first.
inline void WaitForChild(pid_t child, std::chrono::microseconds delay) {
  const int handle = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
  if (handle < 0) {
    std::this_thread::sleep_for(delay);
    return;
  }
  pollfd ended{handle, POLLIN, 0};
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(delay);
  const timespec timeout{static_cast<time_t>(seconds.count()),
                         static_cast<long>((delay - seconds).count() * 1000)};
  ::ppoll(&ended, 1, &timeout, nullptr);
  ::close(handle);
}

// Runs `work` in a child process and kills it (SIGKILL) after `delay`, unless it ended before;
// returns once the child is gone. True when the kill ended it.
inline bool RunAndKill(const std::function<void()>& work, std::chrono::microseconds delay) {
  const pid_t child = ::fork();
  if (child == 0) {
    try {
      work();
    } catch (...) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  WaitForChild(child, delay);
  ::kill(child, SIGKILL);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFSIGNALED(status);
}

// The real system calls, but the process kills itself once `room` bytes have been written in
// all: the write that reaches it writes only what fits, as a program killed in the middle of it.
class TDyingDisk : public TFileSystem {
 public:
  explicit TDyingDisk(std::size_t room) : room_(room) {}
  std::ptrdiff_t Write(TFileHandle file, const void* data, std::size_t size) override {
    const std::size_t part = std::min(size, room_);
    if (part > 0) TFileSystem::Write(file, data, part);
    room_ -= part;
    if (part < size) ::kill(::getpid(), SIGKILL);
    return static_cast<std::ptrdiff_t>(part);
  }

 private:
  std::size_t room_;
};

// How many rounds a kill test runs: `rounds`, or more when OSTROGAR_KILL_ROUNDS asks for them.
inline int KillRounds(int rounds) {
  const char* asked = std::getenv("OSTROGAR_KILL_ROUNDS");
  return asked ? std::max(rounds, std::atoi(asked)) : rounds;
}

}  // namespace otv::testing
