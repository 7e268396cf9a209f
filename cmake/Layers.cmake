# The layers of the program and who may use whom. This table is the one place of the rule: the
# layer libraries link what it allows, and the test layer_includes (CheckLayerIncludes.cmake)
# fails on any `#include "folder/..."` that it does not allow.
#
# ASTABILNI_USES_<folder> lists the folders whose headers the files under <folder> may include;
# a folder may always include its own. The longest listed folder that holds a file decides.
set(ASTABILNI_LAYER_FOLDERS
    sim ui assets view app tools platform
    tests tests/sim tests/ui tests/assets tests/view tests/platform bench)

set(ASTABILNI_USES_sim "")
set(ASTABILNI_USES_ui "")
set(ASTABILNI_USES_assets ui)
set(ASTABILNI_USES_view ui sim)
set(ASTABILNI_USES_app sim ui assets view)
# The headless driver draws its pictures at a scale as the windows do, with platform/common.
set(ASTABILNI_USES_tools app ui platform)
set(ASTABILNI_USES_platform app ui)
# Tests and benchmarks use what they test, and the tests their own support code; the tests of
# the window as a whole drive it through tools.
set(ASTABILNI_USES_tests/sim sim support)
set(ASTABILNI_USES_tests/ui ui support)
set(ASTABILNI_USES_tests/assets assets ui support)
set(ASTABILNI_USES_tests/view view ui sim assets support)
set(ASTABILNI_USES_tests/platform platform app ui support)
set(ASTABILNI_USES_tests sim ui assets view app tools platform support)
set(ASTABILNI_USES_bench sim ui assets view app tools platform)

# System headers that only one folder may include.
set(ASTABILNI_SYSTEM_HEADER_RULES "SDL:platform/sdl" "windows.h:platform/win32")

# astabilni_layer(<layer> [TARGET <name>] [EXECUTABLE] [SOURCES <file>...]
#                 [EXCLUDE <regex>...] [USES <layer>...] [LINK <item>...])
#
# Defines a target of <layer> (one of the first seven folders above): by default the static
# library astabilni_<layer> of every .cpp in the calling folder. It links the libraries of the
# layers that <layer> may use, or of USES alone (which the table must allow); LINK adds more,
# passed on as target_link_libraries items after PUBLIC (so "PRIVATE x" works). EXECUTABLE
# makes a program instead of a library.
function(astabilni_layer layer)
  cmake_parse_arguments(PARSE_ARGV 1 _l "EXECUTABLE" "TARGET" "SOURCES;EXCLUDE;USES;LINK")
  if(NOT layer IN_LIST ASTABILNI_LAYER_FOLDERS)
    message(FATAL_ERROR "astabilni_layer: unknown layer '${layer}'")
  endif()
  set(_layers ${ASTABILNI_USES_${layer}})
  if(_l_USES)
    foreach(_used IN LISTS _l_USES)
      if(NOT _used IN_LIST _layers)
        message(FATAL_ERROR "astabilni_layer: ${layer} may not use ${_used} (cmake/Layers.cmake)")
      endif()
    endforeach()
    set(_layers ${_l_USES})
  endif()
  set(_target "astabilni_${layer}")
  if(_l_TARGET)
    set(_target "${_l_TARGET}")
  endif()
  set(_src "${_l_SOURCES}")
  if(NOT _src)
    file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  foreach(_regex IN LISTS _l_EXCLUDE)
    list(FILTER _src EXCLUDE REGEX "${_regex}")
  endforeach()
  set(_uses)
  foreach(_used IN LISTS _layers)
    list(APPEND _uses "astabilni_${_used}")
  endforeach()
  if(_l_EXECUTABLE)
    add_executable(${_target} ${_src})
    target_include_directories(${_target} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${_target} PRIVATE ${_uses} ${_l_LINK})
  else()
    add_library(${_target} STATIC ${_src})
    target_include_directories(${_target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${_target} PUBLIC ${_uses} ${_l_LINK})
  endif()
  target_link_libraries(${_target} PRIVATE astabilni_warnings)
endfunction()

# astabilni_build_tool(<target>): a program of ours that the build itself runs (the icon files,
# the fonts' character lists). In the WebAssembly build it runs under Node.js with the real file
# system, its WebAssembly inside the script: the emscripten of Debian 12 would fetch() a separate
# file, which newer Node.js versions refuse for a path; it runs on plain node, without the
# toolchain's thread flag. In the Windows build it runs under wine, in a prefix of the build
# folder's own.
function(astabilni_build_tool target)
  if(EMSCRIPTEN)
    find_program(ASTABILNI_NODE node REQUIRED)
    target_link_options(${target} PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sSINGLE_FILE=1
                        -sALLOW_MEMORY_GROWTH=1)
    set_target_properties(${target} PROPERTIES
      CROSSCOMPILING_EMULATOR "${ASTABILNI_NODE}"
      CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=${ASTABILNI_NODE_PATH}")
  endif()
  if(CMAKE_CROSSCOMPILING AND WIN32)
    set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR
      "${PROJECT_SOURCE_DIR}/cmake/wine-run.sh;${CMAKE_BINARY_DIR}/wine-build")
  endif()
endfunction()
