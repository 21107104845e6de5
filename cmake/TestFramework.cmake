# GoogleTest: the build machine's own, or, when the tests are cross-built for Windows, built here
# from the source Debian ships in /usr/src/googletest (Debian has no GoogleTest for mingw-w64).
if(CMAKE_CROSSCOMPILING)
  set(OSTROGAR_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source, for cross-built tests")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(${OSTROGAR_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# Registers the test program `name` with CTest. Under an emulator (wine) every start of a
# program costs about a second, so there each program runs whole as one test, linked statically
# so that it needs no DLL beside it; natively each test case is a test of its own.
function(ostrogar_register_tests name)
  if(CMAKE_CROSSCOMPILING)
    target_link_options(${name} PRIVATE -static)
    add_test(NAME ${name} COMMAND ${name})
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
  endif()
endfunction()
