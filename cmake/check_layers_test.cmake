cmake_minimum_required(VERSION 3.25)

# The layer check on small trees made here: a sound tree passes, and each
# kind of upward include, added to it alone, is refused. Run as
#   cmake -DCHECK=<check_layers.cmake> -DSCRATCH=<folder> -P check_layers_test.cmake

function(write_sound_tree root)
  file(REMOVE_RECURSE "${root}")
  file(WRITE "${root}/platform/text.h" "#pragma once\n#include <QString>\n")
  file(WRITE "${root}/platform/ui/swatch.h" "#pragma once\n#include \"platform/text.h\"\n")
  file(WRITE "${root}/menus/menu.cpp" "#include \"platform/text.h\"\n#include \"menus/menu.h\"\n")
  file(WRITE "${root}/menus/menu.h" "#pragma once\n")
  file(WRITE "${root}/project/ui/form_main.h" "#pragma once\n#include \"platform/ui/swatch.h\"\n")
  file(WRITE "${root}/menus/ui/form_menu.cpp"
    "#include \"project/ui/form_main.h\"\n#include \"web/page.h\"\n#include \"platform/ui/swatch.h\"\n")
  file(WRITE "${root}/web/page.h" "#pragma once\n#include \"menus/menu.h\"\n#include \"local.h\"\n")
  file(WRITE "${root}/app/main.cpp" "#include \"app/ui/program.h\"\n")
endfunction()

function(run_check root out_result out_text)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -P ${CHECK}
    RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE text)
  set(${out_result} ${result} PARENT_SCOPE)
  set(${out_text} "${text}" PARENT_SCOPE)
endfunction()

set(root "${SCRATCH}/src")
write_sound_tree("${root}")
run_check("${root}" result text)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the sound tree was refused:\n${text}")
endif()

# Each case: a file added to the sound tree, what it includes, and the
# words the refusal must name.
set(cases
  "platform/color.cpp|web/page.h|platform/color.cpp"
  "menus/html.cpp|project/ui/form_main.h|window header"
  "rendering/render.h|templates/theme.h|higher layer templates"
  "menus/ui/form_menu_editor.cpp|project/ui/option_glyphs.h|higher layer's windows"
  "tools/extra.h|platform/text.h|stands in no layer")
foreach(case ${cases})
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 file)
  list(GET fields 1 include)
  list(GET fields 2 expected)
  write_sound_tree("${root}")
  file(WRITE "${root}/${file}" "#pragma once\n  #  include \"${include}\"\n")
  run_check("${root}" result text)
  if(result EQUAL 0)
    message(FATAL_ERROR "${file} including ${include} was not refused")
  endif()
  string(FIND "${text}" "${expected}" at)
  if(at LESS 0)
    message(FATAL_ERROR "${file} including ${include}: the refusal does not say \"${expected}\":\n${text}")
  endif()
endforeach()
file(REMOVE_RECURSE "${SCRATCH}")
message(STATUS "the layer check refuses every upward include of the table")
