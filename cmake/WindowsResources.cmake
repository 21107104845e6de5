# The icon and the version information of a Windows program, from the project's one version.
# Elsewhere this does nothing.
function(ostrogar_windows_resources target icon description)
  if(NOT WIN32)
    return()
  endif()
  set(OSTROGAR_RC_NAME ${target})
  set(OSTROGAR_RC_FILE ${target}.exe)
  set(OSTROGAR_RC_ICON ${icon})
  set(OSTROGAR_RC_DESCRIPTION ${description})
  set(OSTROGAR_RC_COMPANY "${OTV_PUBLISHER}")
  string(REPLACE "." "," commas "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")
  set(OSTROGAR_RC_VERSION_COMMAS ${commas})
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/data/windows/program.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()

# The installer's names and version, beside the programs of a Windows build
# (scripts/windows/package hands them to installer.nsi).
if(WIN32)
  include(${PROJECT_SOURCE_DIR}/cmake/FileType.cmake)
  configure_file(${PROJECT_SOURCE_DIR}/data/windows/installer_names.nsh.in
                 ${CMAKE_BINARY_DIR}/installer_names.nsh @ONLY)
endif()

# A window program of this folder's main.cpp, named as common/program_names.h names it: started
# without a console on Windows (WIN32), with its icon and version information there, built with
# the project's warnings and installed.
function(ostrogar_window_program target icon description library)
  add_executable(${target} WIN32 main.cpp)
  ostrogar_windows_resources(${target} ${PROJECT_SOURCE_DIR}/data/icons/windows/${icon}
                             "${OTV_PRODUCT_NAME} – ${description}")
  target_link_libraries(${target} PRIVATE ${library})
  ostrogar_set_warnings(${target})
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
