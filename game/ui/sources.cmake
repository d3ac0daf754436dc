# Windows and services of the game subsystem: the file dialog and file writing, window titles, and the game
# file commands.
add_library(karvo_game_ui STATIC
  ${CMAKE_CURRENT_LIST_DIR}/file_context.h
  ${CMAKE_CURRENT_LIST_DIR}/file_services.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_services.h
  ${CMAKE_CURRENT_LIST_DIR}/file_writer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_writer.h
  ${CMAKE_CURRENT_LIST_DIR}/game_file_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_file_commands.h
  ${CMAKE_CURRENT_LIST_DIR}/game_view.h
  ${CMAKE_CURRENT_LIST_DIR}/window_title.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_title.h
)
target_link_libraries(karvo_game_ui PUBLIC karvo_game karvo_platform Qt6::Widgets)
karvo_warnings(karvo_game_ui)
