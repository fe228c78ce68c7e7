# The step that writes the shipped data (templates, icons, menus, examples)
# into the program folder. It runs when the generator changed, and also
# when the list of what was shipped ("shipped.sha256" in the folder) was
# edited or deleted: deleting a file and its line there brings the file
# back at the next build, with nothing else to remove.
#   zandrel_add_shipped_data(<target> FOLDER <program folder>
#     COMMAND <generator command line> DEPENDS <generator target or file>...
#     [COMMENT <text>])
function(zandrel_add_shipped_data target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;COMMENT" "COMMAND;DEPENDS")
  set(manifest ${arg_FOLDER}/shipped.sha256)
  set(stamp ${arg_FOLDER}/.data-stamp)
  # A folder without the list has shipped nothing yet; an empty list says
  # the same, and gives the step a file to depend on.
  add_custom_command(OUTPUT ${manifest}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${arg_FOLDER}
    COMMAND ${CMAKE_COMMAND} -E touch ${manifest})
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${arg_COMMAND}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${arg_DEPENDS} ${manifest}
    COMMENT "${arg_COMMENT}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${stamp})
endfunction()
