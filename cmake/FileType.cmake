# Reads the names under which the desktop knows character files and the programs from
# common/otv_file_type.h, the one place they are written, into OTV_<NAME> variables
# (kOtvMimeType becomes OTV_MIME_TYPE, kGeneratorDesktopId OTV_GENERATOR_DESKTOP_ID, ...).
set(_header ${PROJECT_SOURCE_DIR}/common/otv_file_type.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_header})
file(STRINGS ${_header} _lines ENCODING UTF-8
     REGEX "^constexpr std::string_view k[A-Za-z]+ = \"[^\"]*\";$")
foreach(_line IN LISTS _lines)
  string(REGEX REPLACE "^constexpr std::string_view k([A-Za-z]+) = \"([^\"]*)\";$" "\\1;\\2"
                       _pair "${_line}")
  list(GET _pair 0 _name)
  list(GET _pair 1 _value)
  string(REGEX REPLACE "([a-z0-9])([A-Z])" "\\1_\\2" _name "${_name}")
  string(TOUPPER "${_name}" _name)
  if(NOT _name MATCHES "^OTV_")
    set(_name OTV_${_name})
  endif()
  set(${_name} "${_value}")
endforeach()
foreach(_required OTV_MIME_TYPE OTV_MIME_COMMENT OTV_GLOB OTV_GENERATOR_DESKTOP_ID
                  OTV_EDITOR_DESKTOP_ID OTV_GENERATOR_ICON_NAME OTV_EDITOR_ICON_NAME)
  if(NOT DEFINED ${_required})
    message(FATAL_ERROR "${_header} does not define the value behind ${_required}")
  endif()
endforeach()
