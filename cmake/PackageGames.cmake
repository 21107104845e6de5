# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) on the files it is about to pack. A Debian package of
# the games section keeps its programs in /usr/games; `cmake --install` keeps them in bin/, and
# the programs find the catalogue in ../share/ostrogar/ from either folder. As Debian's own
# packages, the programs lose the compiler's notes that the stripping left.
set(usr "${CPACK_TEMPORARY_DIRECTORY}/usr")
file(GLOB programs "${usr}/bin/*")
file(MAKE_DIRECTORY "${usr}/games")
foreach(program IN LISTS programs)
  get_filename_component(name "${program}" NAME)
  execute_process(COMMAND strip --remove-section=.comment --remove-section=.note "${program}"
                  COMMAND_ERROR_IS_FATAL ANY)
  file(RENAME "${program}" "${usr}/games/${name}")
endforeach()
file(REMOVE_RECURSE "${usr}/bin")
# The sheet's fonts come from Debian's own package, which the package depends on: a copy of a
# font Debian ships is not to be shipped again.
file(REMOVE_RECURSE "${usr}/share/ostrogar/fonts")
