# Every target of the project builds with the same strict warnings; the tests' build turns them
# into errors.
option(OSTROGAR_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

function(ostrogar_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                           -Wnon-virtual-dtor)
  if(OSTROGAR_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
