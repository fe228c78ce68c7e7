cmake_minimum_required(VERSION 3.25)

# Refuses an include that runs upward. Run as
#   cmake -DROOT=<src folder> -P check_layers.cmake
# The layers, lowest first, are the folders of ROOT in the order of
# Layers.cmake.
# - A core file (outside ui/) includes only core headers of its own layer or
#   a lower one, never a window header.
# - A window file (under <layer>/ui/) may include any core header: the
#   windows stand above the whole core. From another layer's ui/ folder it
#   includes widgets only when that layer is its own or a lower one; of a
#   higher layer it names only windows (form_*.h), which it opens or reports to.
# - app/main.cpp, the program's main(), stands above everything.
# Every folder of ROOT must be one of the layers. Includes written with
# quotes are checked; <...> ones are libraries.

include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
set(layers ${ZANDREL_LAYERS})

if(NOT ROOT OR NOT IS_DIRECTORY "${ROOT}")
  message(FATAL_ERROR "check_layers: ROOT must name the source folder")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

set(faults "")
file(GLOB top RELATIVE "${ROOT}" "${ROOT}/*")
foreach(entry ${top})
  if(IS_DIRECTORY "${ROOT}/${entry}" AND NOT entry IN_LIST layers)
    list(APPEND faults "${entry}/: a folder that stands in no layer")
  endif()
endforeach()

# The layer of a path below ROOT ("" when its first folder is none), its
# place in the order (-1 for none) and whether it lies under the layer's ui/.
function(place_of path out_layer out_level out_window)
  string(REPLACE "/" ";" parts "${path}")
  list(GET parts 0 first)
  list(FIND layers "${first}" level)
  list(LENGTH parts depth)
  set(window FALSE)
  if(depth GREATER 2)
    list(GET parts 1 second)
    if(second STREQUAL "ui")
      set(window TRUE)
    endif()
  endif()
  set(${out_layer} "${first}" PARENT_SCOPE)
  set(${out_level} ${level} PARENT_SCOPE)
  set(${out_window} ${window} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/*.h" "${ROOT}/*.cpp")
list(SORT files)
foreach(file ${files})
  if(file STREQUAL "app/main.cpp")
    continue()
  endif()
  place_of("${file}" layer level window)
  if(level LESS 0)
    continue() # reported with its folder above
  endif()

  file(STRINGS "${ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" target "${line}")
    place_of("${target}" target_layer target_level target_window)
    if(target_level LESS 0)
      continue()
    endif()
    get_filename_component(target_name "${target}" NAME)

    if(NOT window)
      if(target_window)
        list(APPEND faults "${file}: core code includes the window header ${target}")
      elseif(target_level GREATER level)
        list(APPEND faults "${file}: ${layer} includes ${target} from the higher layer ${target_layer}")
      endif()
    elseif(target_window AND target_level GREATER level AND NOT target_name MATCHES "^form_.*\\.h$")
      list(APPEND faults "${file}: a ${layer} window takes ${target} from the higher layer's windows; shared widgets belong in the lowest ui/ folder that uses them")
    endif()
  endforeach()
endforeach()

if(faults)
  list(LENGTH faults count)
  string(REPLACE ";" "\n  " listed "${faults}")
  message(FATAL_ERROR "${count} include(s) break the layer order (${layers}):\n  ${listed}")
endif()
message(STATUS "layer order kept in ${ROOT}")
