# Run by CTest:
#   cmake -DSOURCE_DIR=<top of the sources> -DGRAPH=<layer graph> [-DBINARY_DIR=<build tree>]
#         -P CheckLayers.cmake
#
# A folder includes the headers of its own folder and of the folders its targets link, directly
# or through what those pass on (PUBLIC and INTERFACE links); never a folder its targets do not
# link. The graph comes from the targets of the build (LayerGraph.cmake), so the fences are the
# ones the linker sees. A folder with sources that no target of the build compiles is a fault:
# its place in the layers is unknown. Only folders whose targets link Qt include Qt headers.
#
# Tests, benchmarks and fuzz targets stand outside the layers: nothing links them and they may
# draw on any layer, so only the Qt rule holds for them. Build trees inside the sources (any
# top-level folder holding a CMakeCache.txt, and BINARY_DIR) are not sources.

cmake_minimum_required(VERSION 3.25)

set(leaf_roots tests bench fuzz)

include("${GRAPH}")

# The targets of each source folder.
foreach(target IN LISTS layer_targets)
  foreach(folder IN LISTS layer_folders_${target})
    list(APPEND targets_of_${folder} ${target})
  endforeach()
endforeach()

# Everything `target` reaches: what it links itself, and what each of those passes on. A private
# dependency of a static library ($<LINK_ONLY:...>) is linked but passes on no headers.
function(reached_by target out)
  set(reached "")
  set(pending ${layer_links_${target}} ${layer_usage_${target}})
  while(pending)
    list(POP_FRONT pending item)
    if(item MATCHES "^\\$<" OR item IN_LIST reached)
      continue()
    endif()
    list(APPEND reached "${item}")
    list(APPEND pending ${layer_usage_${item}})
  endwhile()
  set(${out} "${reached}" PARENT_SCOPE)
endfunction()

# Sets allowed_<folder> (the folders it may include) and qt_<folder> once per folder.
function(describe folder)
  if(DEFINED allowed_${folder})
    return()
  endif()
  set(allowed "${folder}")
  set(qt FALSE)
  foreach(target IN LISTS targets_of_${folder})
    reached_by(${target} reached)
    foreach(item IN LISTS reached)
      if(item MATCHES "^Qt6?::")
        set(qt TRUE)
      endif()
      list(APPEND allowed ${layer_folders_${item}})
    endforeach()
  endforeach()
  set(allowed_${folder} "${allowed}" PARENT_SCOPE)
  set(qt_${folder} ${qt} PARENT_SCOPE)
endfunction()

# The sources: every .h and .cpp outside hidden folders and build trees.
file(GLOB sources "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
file(GLOB tops LIST_DIRECTORIES true "${SOURCE_DIR}/*")
foreach(top IN LISTS tops)
  get_filename_component(top_name "${top}" NAME)
  if(IS_DIRECTORY "${top}" AND NOT top_name MATCHES "^\\." AND NOT EXISTS "${top}/CMakeCache.txt")
    file(GLOB_RECURSE below "${top}/*.h" "${top}/*.cpp")
    list(APPEND sources ${below})
  endif()
endforeach()

set(faults "")
set(unknown "")
foreach(source IN LISTS sources)
  if(BINARY_DIR)
    cmake_path(IS_PREFIX BINARY_DIR "${source}" NORMALIZE generated)
    if(generated)
      continue()
    endif()
  endif()
  file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
  get_filename_component(folder "${name}" DIRECTORY)
  if(folder STREQUAL "")
    set(folder ".")
  endif()
  string(REGEX REPLACE "/.*" "" root "${folder}")
  if(root IN_LIST leaf_roots)
    set(leaf TRUE)
    # A leaf this build leaves out (the benchmarks, the fuzz targets) links nothing here, so
    # whether it may include Qt is not known.
    if(NOT DEFINED targets_of_${folder})
      continue()
    endif()
  else()
    set(leaf FALSE)
    if(NOT DEFINED targets_of_${folder})
      if(NOT folder IN_LIST unknown)
        list(APPEND unknown "${folder}")
        list(APPEND faults "${folder}: no target of the build compiles it, so it has no layer")
      endif()
      continue()
    endif()
  endif()
  describe("${folder}")
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(header "${CMAKE_MATCH_1}")
      get_filename_component(header_folder "${header}" DIRECTORY)
      if(leaf OR header_folder STREQUAL "" OR header_folder IN_LIST allowed_${folder})
        continue()  # a header of the same folder, or of a folder it links
      endif()
      list(APPEND faults
           "${name}: ${header} lies in ${header_folder}, which ${folder} does not link")
    elseif(line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*)" AND NOT qt_${folder})
      list(APPEND faults "${name}: the Qt header ${CMAKE_MATCH_1} in a folder that links no Qt")
    endif()
  endforeach()
endforeach()

if(faults)
  # One line each, as printed; a fatal error would wrap them.
  list(JOIN faults "\n" text)
  message("${text}")
  list(LENGTH faults count)
  message(FATAL_ERROR "${count} includes or folders cross the layers")
endif()
message(STATUS "Every include stays within its layers")
