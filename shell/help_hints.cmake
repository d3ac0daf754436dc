# The GameBox's hints and quick-button keys, the Information Block, the help tables, product information and
# the editing lock.
target_sources(karvo_shell_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ui/editing_lock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui/editing_lock.h
  ${CMAKE_CURRENT_LIST_DIR}/ui/game_box_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui/game_box_help.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui/game_box_help.h
  ${CMAKE_CURRENT_LIST_DIR}/ui/game_box_hints.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui/game_box_hints.h
  ${CMAKE_CURRENT_LIST_DIR}/ui/game_box_keys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui/game_box_keys.h
  ${CMAKE_CURRENT_LIST_DIR}/ui/info_block.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui/info_block.h
  ${CMAKE_CURRENT_LIST_DIR}/ui/product_information.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui/product_information.h
  ${CMAKE_CURRENT_LIST_DIR}/ui/window_slots.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui/window_slots.h
)
