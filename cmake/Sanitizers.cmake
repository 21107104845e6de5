# AddressSanitizer and UndefinedBehaviorSanitizer for the whole build; undefined behaviour aborts
# so that a test run catches it instead of printing a warning nobody reads.
if(OSTROGAR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)

  # Every test of this build runs with the same options, whether CTest is started by
  # scripts/test or by hand: CTest reads this file before it starts a test and passes its
  # environment on. Leaks of the libraries the programs use (Qt's caches, fontconfig) are
  # suppressed by the listed entries of tests/sanitizer/lsan.supp, and only those. Options
  # already set in the environment come last, so they win.
  set(suppressions ${PROJECT_SOURCE_DIR}/tests/sanitizer/lsan.supp)
  set(sanitizer_environment ${CMAKE_BINARY_DIR}/sanitizer_environment.cmake)
  file(CONFIGURE OUTPUT ${sanitizer_environment} CONTENT [==[
set(ENV{ASAN_OPTIONS} "check_initialization_order=1:detect_stack_use_after_return=1:$ENV{ASAN_OPTIONS}")
set(ENV{LSAN_OPTIONS} "suppressions=@suppressions@:print_suppressions=0:$ENV{LSAN_OPTIONS}")
set(ENV{UBSAN_OPTIONS} "print_stacktrace=1:$ENV{UBSAN_OPTIONS}")
]==] @ONLY)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${sanitizer_environment})
endif()
