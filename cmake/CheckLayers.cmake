# Run by CTest: cmake -DSOURCE_DIR=<top of the sources> -P CheckLayers.cmake
#
# Each folder may include its own headers and those of the layers below it, never a layer above:
# common, then model, powers, rules, then storage and sheet, then app, then ui and cli; paper,
# the sheets on paper in Qt Gui, stands under ui and cli. The platform services are interfaces
# beside the core; they carry types of the model and the sheet.
# Outside the Qt folders no Qt header is included.

cmake_minimum_required(VERSION 3.25)

set(layers
  "common:common"
  "generator/model:common generator/model"
  "generator/platform:common generator/model generator/sheet generator/platform"
  "generator/powers:common generator/model generator/powers"
  "generator/rules:common generator/model generator/platform generator/powers generator/rules"
  "generator/storage:common generator/model generator/platform generator/powers generator/rules generator/storage"
  "generator/sheet:common generator/model generator/platform generator/powers generator/rules generator/sheet"
  "generator/app:common generator/model generator/platform generator/powers generator/rules generator/storage generator/sheet generator/app"
  "generator/paper:common generator/model generator/platform generator/powers generator/rules generator/sheet generator/paper"
  "generator/cli:common generator/model generator/platform generator/powers generator/rules generator/storage generator/sheet generator/paper generator/cli"
  "generator/ui:common desktop generator/model generator/platform generator/powers generator/rules generator/storage generator/sheet generator/paper generator/app generator/ui"
  "desktop:common desktop"
  "editor/model:common editor/model"
  "editor/ui:common desktop editor/model editor/ui"
)
set(qt_folders generator/ui generator/paper desktop editor/ui)

set(faults "")
foreach(layer IN LISTS layers)
  string(REPLACE ":" ";" parts "${layer}")
  list(GET parts 0 folder)
  list(GET parts 1 allowed)
  string(REPLACE " " ";" allowed "${allowed}")
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
      if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(header "${CMAKE_MATCH_1}")
        if(NOT header MATCHES "/")
          continue()  # a header of the same folder
        endif()
        set(permitted FALSE)
        foreach(root IN LISTS allowed)
          string(FIND "${header}" "${root}/" at)
          if(at EQUAL 0)
            set(permitted TRUE)
          endif()
        endforeach()
        if(NOT permitted)
          list(APPEND faults "${name}: ${header} lies in a layer above ${folder}")
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*)")
        if(NOT folder IN_LIST qt_folders)
          list(APPEND faults "${name}: the Qt header ${CMAKE_MATCH_1} outside the Qt layers")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Includes that cross the layers:\n${text}")
endif()
message(STATUS "Every include stays within its layers")
