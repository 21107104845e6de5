#pragma once

#include <streambuf>
#include <string>

// A stream buffer that hands out `good` bytes and then fails, as a disk or a network file that
// breaks in the middle of a read or a write.
namespace otvedytor {

class TFailingBuffer final : public std::streambuf {
 public:
  explicit TFailingBuffer(std::string good) : good_(std::move(good)) {
    setg(good_.data(), good_.data(), good_.data() + good_.size());
  }

 protected:
  int_type underflow() override { throw std::ios_base::failure("read failed"); }
  int_type overflow(int_type) override { throw std::ios_base::failure("write failed"); }

 private:
  std::string good_;
};

}  // namespace otvedytor
