# Run by CTest: cmake -DCHECK=<CheckLayers.cmake> -DGRAPH=<layer graph> -DWORK=<scratch> -P this
#
# Plants one source file at a time in an otherwise empty tree and runs the layer check on it with
# the link graph of the real build: every crossing fails with its own message, and an include
# reached through what a folder links passes.

cmake_minimum_required(VERSION 3.25)

# Each case: the planted file | its includes (separated by "&") | a text the check must print,
# or PASS.
set(cases
  "generator/planted/planted.cpp|\"generator/ui/main_window.h\"|generator/planted: no target"
  "generator/model/planted.cpp|\"generator/rules/derived.h\"|rules, which generator/model does"
  "generator/platform/planted.h|\"generator/sheet/styled_runs.h\"|which generator/platform does"
  "generator/cli/planted.cpp|\"generator/app/generator.h\"|app, which generator/cli does not"
  "editor/model/planted.cpp|<QString>|planted.cpp: the Qt header QString in a folder"
  "tests/editor/planted.cpp|<QWidget>|planted.cpp: the Qt header QWidget in a folder"
  "generator/app/planted.cpp|\"generator/storage/settings_file.h\"&\"common/cp1250.h\"|PASS"
  "editor/ui/planted.cpp|\"desktop/qt_text.h\"&<QWidget>|PASS"
)

set(failed "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 file)
  list(GET parts 1 headers)
  list(GET parts 2 expected)
  string(REPLACE "&" ";" headers "${headers}")
  list(TRANSFORM headers PREPEND "#include ")
  list(JOIN headers "\n" text)

  file(REMOVE_RECURSE "${WORK}")
  file(WRITE "${WORK}/${file}" "${text}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK} -DGRAPH=${GRAPH} -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(expected STREQUAL "PASS")
    if(NOT result EQUAL 0)
      list(APPEND failed "${file} should pass:\n${output}")
    endif()
  else()
    string(FIND "${output}" "${expected}" at)
    if(result EQUAL 0 OR at EQUAL -1)
      list(APPEND failed "${file} should fail with \"${expected}\":\n${output}")
    endif()
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")

if(failed)
  list(JOIN failed "\n" text)
  message(FATAL_ERROR "${text}")
endif()
