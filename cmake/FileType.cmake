# The names under which the desktop knows character files and the programs, from
# common/otv_file_type.h, the one place they are written, as OTV_<NAME> variables
# (kOtvMimeType becomes OTV_MIME_TYPE, kGeneratorDesktopId OTV_GENERATOR_DESKTOP_ID, ...).
include(${PROJECT_SOURCE_DIR}/cmake/HeaderNames.cmake)
ostrogar_read_header_names(
  ${PROJECT_SOURCE_DIR}/common/otv_file_type.h
  "OTV_MIME_TYPE;OTV_MIME_COMMENT;OTV_GLOB;OTV_GENERATOR_DESKTOP_ID;OTV_EDITOR_DESKTOP_ID;\
OTV_GENERATOR_ICON_NAME;OTV_EDITOR_ICON_NAME")
