# The names of the product, its publisher and its three programs, from common/program_names.h,
# the one place they are written, as OTV_<NAME> variables for the Windows resources, the
# desktop files and the packages. The version is the project's (project() above).
include(${PROJECT_SOURCE_DIR}/cmake/HeaderNames.cmake)
ostrogar_read_header_names(
  ${PROJECT_SOURCE_DIR}/common/program_names.h
  "OTV_PRODUCT_NAME;OTV_PUBLISHER;OTV_PRODUCT_SITE;OTV_GENERATOR_PROGRAM;OTV_EDITOR_PROGRAM;\
OTV_SHEET_PROGRAM")
