# Source lists. Each subsystem folder under src/ holds its core files at the
# top and its window classes under ui/; the program's main() is apart.

include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

function(zandrel_core_sources out)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
  list(FILTER files EXCLUDE REGEX "/ui/")
  list(FILTER files EXCLUDE REGEX "/src/app/main\\.cpp$")
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# The core files of one layer: its folder without ui/ and without main().
function(zandrel_layer_sources layer out)
  file(GLOB files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${layer}/*.cpp ${CMAKE_SOURCE_DIR}/src/${layer}/*.h)
  list(FILTER files EXCLUDE REGEX "/src/app/main\\.cpp$")
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# One library per layer, each linking the one below it (and through it all
# lower ones), and zandrel_core for everything at once.
function(zandrel_add_layer_libraries)
  set(below "")
  foreach(layer ${ZANDREL_LAYERS})
    zandrel_layer_sources(${layer} files)
    add_library(zandrel_${layer} STATIC ${files})
    target_include_directories(zandrel_${layer} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    if(below)
      target_link_libraries(zandrel_${layer} PUBLIC ${below})
    else()
      target_link_libraries(zandrel_${layer} PUBLIC Qt6::Core Qt6::Gui GIF::GIF JPEG::JPEG)
    endif()
    set(below zandrel_${layer})
  endforeach()
  add_library(zandrel_core INTERFACE)
  target_link_libraries(zandrel_core INTERFACE ${below})
endfunction()

function(zandrel_window_sources out)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*/ui/*.cpp ${CMAKE_SOURCE_DIR}/src/*/ui/*.h)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Pixel arithmetic that must give the same bytes on every machine: no fused
# multiply-add contraction, no fast-math, SSE (not x87) floating point.
function(zandrel_exact_float_files)
  file(GLOB files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/rendering/resample*.cpp)
  if(files)
    set_source_files_properties(${files} TARGET_DIRECTORY zandrel_rendering
      PROPERTIES COMPILE_OPTIONS "-ffp-contract=off;-fno-fast-math")
  endif()
endfunction()

# Each test runs in a process of its own, and each test program also runs
# whole once: a test must not pass only because nothing ran before it in
# the same process. The longest program takes some three minutes whole.
# Its list of tests must name each case the same on every run: gtest
# prints a parameter without a PrintTo as its bytes, addresses and all.
function(zandrel_add_whole_test target label)
  add_test(NAME ${target}_whole COMMAND ${target})
  set_tests_properties(${target}_whole PROPERTIES LABELS "${label};whole" TIMEOUT 900)
  add_test(NAME ${target}_names COMMAND ${target} --gtest_list_tests)
  set_tests_properties(${target}_names PROPERTIES LABELS ${label} FAIL_REGULAR_EXPRESSION "byte object")
endfunction()

# One test executable per tests/ folder: tests/<sub>/*.cpp against the
# layer of the same name (and so the layers below it, never one above),
# tests/<sub>/ui/*.cpp against the windows.
function(zandrel_add_test_folder folder)
  get_filename_component(name ${folder} NAME)
  file(GLOB core_tests CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(core_tests)
    add_executable(test_${name} ${core_tests})
    if(TARGET zandrel_${name})
      set(tested zandrel_${name})
    else()
      set(tested zandrel_core)
    endif()
    target_link_libraries(test_${name} PRIVATE ${tested} zandrel_test_support GTest::gtest)
    gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS core)
    zandrel_add_whole_test(test_${name} core)
  endif()
  if(NOT ZANDREL_CORE_ONLY)
    file(GLOB ui_tests CONFIGURE_DEPENDS ${folder}/ui/*.cpp)
    if(ui_tests)
      add_executable(test_${name}_ui ${ui_tests})
      target_link_libraries(test_${name}_ui PRIVATE zandrel_windows zandrel_test_support_ui GTest::gtest Qt6::Test)
      gtest_discover_tests(test_${name}_ui DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 PROPERTIES LABELS ui)
      zandrel_add_whole_test(test_${name}_ui ui)
    endif()
  endif()
endfunction()
