# The hover watcher behind the fly-over hints, the keyboard flash of a button and the keys that step the
# focus, menus built from a table with F1 on their items, and the help bundle with its viewer.
target_sources(karvo_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/button_flash.cpp
  ${CMAKE_CURRENT_LIST_DIR}/button_flash.h
  ${CMAKE_CURRENT_LIST_DIR}/focus_steps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/focus_steps.h
  ${CMAKE_CURRENT_LIST_DIR}/help_system.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help_system.h
  ${CMAKE_CURRENT_LIST_DIR}/help_viewer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help_viewer.h
  ${CMAKE_CURRENT_LIST_DIR}/hint_provider.h
  ${CMAKE_CURRENT_LIST_DIR}/hover_watcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hover_watcher.h
  ${CMAKE_CURRENT_LIST_DIR}/menu_builder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_builder.h
  ${CMAKE_CURRENT_LIST_DIR}/menu_help.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_help.h
)
