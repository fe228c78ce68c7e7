cmake_minimum_required(VERSION 3.25)

# The shipped-data step in a small project made here, with a stand-in
# generator that counts its runs and writes a list of what it shipped: the
# step runs on the first build, not again on a build with nothing changed,
# and again once the list was edited or deleted. Run as
#   cmake -DFUNCTION=<ShippedData.cmake> -DSCRATCH=<folder> -P shipped_data_test.cmake

set(source "${SCRATCH}/source")
set(build "${SCRATCH}/build")
set(folder "${build}/bin")
file(REMOVE_RECURSE "${SCRATCH}")
file(WRITE "${source}/generate.cmake" "
file(APPEND \"\${FOLDER}/../runs\" \"run\\n\")
file(WRITE \"\${FOLDER}/template.txt\" \"shipped\\n\")
file(WRITE \"\${FOLDER}/shipped.sha256\" \"0123  template.txt\\n\")
")
file(WRITE "${source}/CMakeLists.txt" "
cmake_minimum_required(VERSION 3.25)
project(shipped_data_fixture NONE)
include(\"${FUNCTION}\")
zandrel_add_shipped_data(data FOLDER \"${folder}\"
  COMMAND \${CMAKE_COMMAND} -DFOLDER=${folder} -P ${source}/generate.cmake
  DEPENDS ${source}/generate.cmake)
")

execute_process(COMMAND ${CMAKE_COMMAND} -S "${source}" -B "${build}" RESULT_VARIABLE result OUTPUT_VARIABLE text
  ERROR_VARIABLE text)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the fixture does not configure:\n${text}")
endif()

# Builds, then checks how often the generator has run in all.
function(build_expecting runs what)
  execute_process(COMMAND ${CMAKE_COMMAND} --build "${build}" RESULT_VARIABLE result OUTPUT_VARIABLE text
    ERROR_VARIABLE text)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what}: the build failed:\n${text}")
  endif()
  file(STRINGS "${build}/runs" seen)
  list(LENGTH seen count)
  if(NOT count EQUAL runs)
    message(FATAL_ERROR "${what}: the generator has run ${count} times, not ${runs}")
  endif()
endfunction()

build_expecting(1 "first build")
build_expecting(1 "a build with nothing changed")
# A line deleted from the list, the user's way of asking for a file again.
file(WRITE "${folder}/shipped.sha256" "")
build_expecting(2 "a build after the list was edited")
build_expecting(2 "a build after that")
file(REMOVE "${folder}/shipped.sha256")
build_expecting(3 "a build after the list was deleted")
if(NOT EXISTS "${folder}/shipped.sha256")
  message(FATAL_ERROR "the generator's list is gone")
endif()
