/*
 * Replaces the global operator new and delete so each allocation goes through malloc and free
 * while two atomic counters track the bytes held. Allocated adds the block's usable size to live
 * and raises peak to match; Freed subtracts the same usable size, so each block's count balances.
 * ResetPeak sets peak to the current live count.
 */
#include "bench/allocation_peak.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace ostrogar::bench {
namespace {

std::atomic<std::size_t> live{0};
std::atomic<std::size_t> peak{0};

void* Allocated(std::size_t size) {
  // A zero-byte request asks malloc for one byte, so a null result means only failure.
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) return nullptr;
  const std::size_t now = live += malloc_usable_size(block);
  std::size_t before = peak.load(std::memory_order_relaxed);
  // Repeats until peak is at least now: a failed exchange reloads before, and the loop ends once
  // another thread has stored a larger value.
  while (now > before && !peak.compare_exchange_weak(before, now)) {
  }
  return block;
}

void Freed(void* block) noexcept {
  if (block == nullptr) return;
  live -= malloc_usable_size(block);
  std::free(block);
}

}  // namespace

std::size_t LiveBytes() {
  return live;
}
std::size_t PeakBytes() {
  return peak;
}
void ResetPeak() {
  peak = live.load();
}

}  // namespace ostrogar::bench

void* operator new(std::size_t size) {
  if (void* block = ostrogar::bench::Allocated(size)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return ostrogar::bench::Allocated(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return ostrogar::bench::Allocated(size);
}
void operator delete(void* block) noexcept {
  ostrogar::bench::Freed(block);
}
void operator delete[](void* block) noexcept {
  ostrogar::bench::Freed(block);
}
void operator delete(void* block, std::size_t) noexcept {
  ostrogar::bench::Freed(block);
}
void operator delete[](void* block, std::size_t) noexcept {
  ostrogar::bench::Freed(block);
}
