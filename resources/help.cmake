# PMKARVO.HLP: the help pages of help/ packed by rcc into one binary resource bundle beside the program.
# The program registers it at run time; the pages live under :/help/.
set(KARVO_HELP_DIR ${CMAKE_CURRENT_SOURCE_DIR}/help)
set(KARVO_HELP_FILE ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/PMKARVO.HLP)

# Every file the bundle is made of, so that editing a page rebuilds it.
file(GLOB karvo_help_sources CONFIGURE_DEPENDS
     ${KARVO_HELP_DIR}/*.html ${KARVO_HELP_DIR}/*.css ${KARVO_HELP_DIR}/*.tsv)

add_custom_command(
  OUTPUT ${KARVO_HELP_FILE}
  COMMAND Qt6::rcc -binary ${KARVO_HELP_DIR}/help.qrc -o ${KARVO_HELP_FILE}
  DEPENDS ${KARVO_HELP_DIR}/help.qrc ${karvo_help_sources}
  WORKING_DIRECTORY ${KARVO_HELP_DIR}
  COMMENT "Packing the help pages into PMKARVO.HLP"
  VERBATIM)
add_custom_target(karvo_help ALL DEPENDS ${KARVO_HELP_FILE})

