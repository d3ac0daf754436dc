# The library's resource side: images, pointers and dialog templates by id (karvo.qrc).
list(APPEND KARVO_LIBRARY_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/image_ids.h
  ${CMAKE_CURRENT_SOURCE_DIR}/library.h
  ${CMAKE_CURRENT_SOURCE_DIR}/library.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/karvo.qrc
)
