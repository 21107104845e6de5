# Reads the names a header of common/ writes once, each a line
#   constexpr std::string_view kSomeName = "value";
# into variables of the caller: kOtvMimeType becomes OTV_MIME_TYPE, kProductName OTV_PRODUCT_NAME.
# The build makes its data files, resources and packages from them, and the programs compile
# the same lines, so the two can never disagree. `required` lists the variables that must come
# out of the header.
function(ostrogar_read_header_names header required)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  file(STRINGS ${header} lines ENCODING UTF-8
       REGEX "^constexpr std::string_view k[A-Za-z]+ = \"[^\"]*\";$")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^constexpr std::string_view k([A-Za-z]+) = \"([^\"]*)\";$" "\\1;\\2"
                         pair "${line}")
    list(GET pair 0 name)
    list(GET pair 1 value)
    string(REGEX REPLACE "([a-z0-9])([A-Z])" "\\1_\\2" name "${name}")
    string(TOUPPER "${name}" name)
    if(NOT name MATCHES "^OTV_")
      set(name OTV_${name})
    endif()
    set(${name} "${value}" PARENT_SCOPE)
    list(REMOVE_ITEM required ${name})
  endforeach()
  if(required)
    message(FATAL_ERROR "${header} does not define the values behind ${required}")
  endif()
endfunction()
