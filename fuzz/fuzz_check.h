#pragma once

#include <cstdio>
#include <cstdlib>

// A broken promise of the code under test: the fuzzer reports the abort as a crash and keeps the
// input that caused it.
#define FUZZ_CHECK(condition)                                                            \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)
