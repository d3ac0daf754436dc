# The analysis windows: the Range Selector, General Statistics with its list, the Number Cycle graphs,
# Total/Odd/Even Statistics, Select Combinations, Calculate Combinations and Evidence.
add_library(karvo_analysis_ui STATIC
  ${CMAKE_CURRENT_LIST_DIR}/analysis_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/analysis_dialog.h
  ${CMAKE_CURRENT_LIST_DIR}/analysis_services.h
  ${CMAKE_CURRENT_LIST_DIR}/analysis_windows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/analysis_windows.h
  ${CMAKE_CURRENT_LIST_DIR}/calculate_combinations_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/calculate_combinations_dialog.h
  ${CMAKE_CURRENT_LIST_DIR}/cycle_graph_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cycle_graph_view.h
  ${CMAKE_CURRENT_LIST_DIR}/evidence_chart.cpp
  ${CMAKE_CURRENT_LIST_DIR}/evidence_chart.h
  ${CMAKE_CURRENT_LIST_DIR}/evidence_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/evidence_dialog.h
  ${CMAKE_CURRENT_LIST_DIR}/general_statistics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/general_statistics.h
  ${CMAKE_CURRENT_LIST_DIR}/general_statistics_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/general_statistics_dialog.h
  ${CMAKE_CURRENT_LIST_DIR}/number_cycle_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/number_cycle_window.h
  ${CMAKE_CURRENT_LIST_DIR}/range_selector.cpp
  ${CMAKE_CURRENT_LIST_DIR}/range_selector.h
  ${CMAKE_CURRENT_LIST_DIR}/range_selector_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/range_selector_dialog.h
  ${CMAKE_CURRENT_LIST_DIR}/select_combinations_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/select_combinations_dialog.h
  ${CMAKE_CURRENT_LIST_DIR}/statistics_list_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/statistics_list_window.h
  ${CMAKE_CURRENT_LIST_DIR}/template_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/template_dialog.h
  ${CMAKE_CURRENT_LIST_DIR}/total_odd_even_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/total_odd_even_dialog.h
)
target_link_libraries(karvo_analysis_ui PUBLIC karvo_analysis karvo_game_ui karvo_platform karvo karvo_program_resources Qt6::Widgets)
karvo_warnings(karvo_analysis_ui)
