# The libFuzzer build (scripts/fuzz, clang only): every library gets the fuzzer's coverage
# instrumentation with AddressSanitizer and UndefinedBehaviorSanitizer; undefined behaviour
# aborts, so the fuzzer counts it as a crash.
option(OSTROGAR_BUILD_FUZZ "Build the libFuzzer targets in fuzz/ (clang; see scripts/fuzz)" OFF)
if(OSTROGAR_BUILD_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "OSTROGAR_BUILD_FUZZ needs clang (CMAKE_CXX_COMPILER=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
endif()
