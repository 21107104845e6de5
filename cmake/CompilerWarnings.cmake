# Every target of the project builds with the same strict warnings.
function(ostrogar_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                           -Wnon-virtual-dtor)
endfunction()
