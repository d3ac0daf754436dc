# Window tests of the hints, the Information Block, help and the editing lock (Qt Test, offscreen).
foreach(name hover_hints_test info_block_test help_viewer_test editing_lock_test game_box_hints_test
             game_box_commands_test)
  karvo_qtest(${name} ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE karvo_shell_ui)
endforeach()
add_dependencies(help_viewer_test karvo_help)
add_dependencies(game_box_commands_test karvo_help)
