#pragma once

#include <cstddef>

// Counts the bytes a benchmark program holds through operator new, so that a benchmark can
// report the most memory a step needed beside its time. Linked into a program, it replaces the
// global operator new and delete.
namespace ostrogar::bench {

// Bytes allocated and not yet freed.
std::size_t LiveBytes();
// The most LiveBytes has been since the last ResetPeak.
std::size_t PeakBytes();
void ResetPeak();

}  // namespace ostrogar::bench
