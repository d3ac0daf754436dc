# The GameBox's commands of the draw and game information dialogs (New Game, Import, the draw commands,
# Change and View), and the Bucket state the application keeps.
target_sources(karvo_shell_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ui/game_box_entry.cpp
)
target_link_libraries(karvo_shell_ui PUBLIC karvo_play)
