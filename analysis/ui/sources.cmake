# The analysis windows: the Range Selector, General Statistics with its list, and the Number Cycle graphs.
add_library(karvo_analysis_ui STATIC
  ${CMAKE_CURRENT_LIST_DIR}/analysis_services.h
  ${CMAKE_CURRENT_LIST_DIR}/general_statistics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/general_statistics.h
  ${CMAKE_CURRENT_LIST_DIR}/general_statistics_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/general_statistics_dialog.h
  ${CMAKE_CURRENT_LIST_DIR}/range_selector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/range_selector.h
  ${CMAKE_CURRENT_LIST_DIR}/range_selector_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/range_selector_dialog.h
  ${CMAKE_CURRENT_LIST_DIR}/statistics_list_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/statistics_list_window.h
)
target_link_libraries(karvo_analysis_ui PUBLIC karvo_analysis karvo_game_ui karvo_platform karvo Qt6::Widgets)
karvo_warnings(karvo_analysis_ui)
