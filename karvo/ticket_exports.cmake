# The three ticket functions of the companion library.
list(APPEND KARVO_LIBRARY_SOURCES ${CMAKE_CURRENT_LIST_DIR}/ticket_exports.cpp)
