# The program's own bitmaps (program.qrc), drawn by id.
add_library(karvo_program_resources STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/program_images.h
  ${CMAKE_CURRENT_SOURCE_DIR}/program_images.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/program.qrc
)
target_include_directories(karvo_program_resources PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(karvo_program_resources PUBLIC Qt6::Gui PRIVATE Qt6::Svg)
karvo_warnings(karvo_program_resources)
