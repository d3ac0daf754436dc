# The Debian package (CPack DEB): the programs, library, help, manual, samples and icons under the usual
# prefix, a desktop entry, hicolor icons and the shared MIME types of game and ticket files.
# `bash scripts/package.sh` builds it.
include(GNUInstallDirs)

set(karvo_program_dir ${CMAKE_INSTALL_LIBDIR}/karvo) # PMKARVO finds its library and help beside itself
set(karvo_debian ${CMAKE_CURRENT_SOURCE_DIR}/debian)

install(TARGETS PMKARVO karvo RUNTIME DESTINATION ${karvo_program_dir} LIBRARY DESTINATION ${karvo_program_dir})
install(FILES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/PMKARVO.HLP DESTINATION ${karvo_program_dir})
install(TARGETS karvo_cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(CODE "file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(CREATE_LINK ../lib/karvo/PMKARVO \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/PMKARVO\" SYMBOLIC)")

install(DIRECTORY ${KARVO_SAMPLE_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/karvo/samples FILES_MATCHING PATTERN "*.KRV")
install(FILES ${KARVO_DIST_DIR}/PMKARVO.INF DESTINATION ${CMAKE_INSTALL_DATADIR}/karvo RENAME manual.html)
install(FILES ${karvo_debian}/karvo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${karvo_debian}/karvo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${karvo_debian}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${karvo_debian}/PMKARVO.1 ${karvo_debian}/karvo.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The icons: scalable drawings and images of the common sizes, for the program and its two file types.
set(karvo_icon_names karvo:apps application-x-karvo-game:mimetypes application-x-karvo-tickets:mimetypes)
set(karvo_icon_drawings ${CMAKE_SOURCE_DIR}/resources/bitmaps/icon-1.svg ${CMAKE_CURRENT_SOURCE_DIR}/icons/game.svg
    ${CMAKE_CURRENT_SOURCE_DIR}/icons/play.svg)
set(karvo_icon_images)
foreach(name_context drawing IN ZIP_LISTS karvo_icon_names karvo_icon_drawings)
  string(REPLACE ":" ";" parts ${name_context})
  list(GET parts 0 name)
  list(GET parts 1 context)
  install(FILES ${drawing} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/${context} RENAME ${name}.svg)
  foreach(size 16 32 48 64 128 256)
    set(image ${CMAKE_CURRENT_BINARY_DIR}/hicolor/${size}/${name}.png)
    add_custom_command(
      OUTPUT ${image}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/hicolor/${size}
      COMMAND make_icons png ${drawing} ${size} ${image}
      DEPENDS make_icons ${drawing}
      VERBATIM)
    list(APPEND karvo_icon_images ${image})
    install(FILES ${image} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/${context})
  endforeach()
endforeach()
add_custom_target(karvo_package_icons ALL DEPENDS ${karvo_icon_images})

# The Debian changelog, compressed as the policy asks.
set(karvo_changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz)
add_custom_command(
  OUTPUT ${karvo_changelog}
  COMMAND gzip -9 -n -c ${karvo_debian}/changelog > ${karvo_changelog}
  DEPENDS ${karvo_debian}/changelog
  VERBATIM)
add_custom_target(karvo_package_changelog ALL DEPENDS ${karvo_changelog})
install(FILES ${karvo_changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME karvo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "KARVO project team <karvo@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "statistics and tickets for lotteries and other numbers games")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "statistics and tickets for lotteries and other numbers games
 KARVO keeps one file per numbers game (lotteries, daily pick-3 and pick-4
 draws, keno-style games) with its rules and its whole draw history, and
 works out how often and how recently each number was drawn, hot and cold
 numbers, skips, pairs and triples, totals and odd/even counts and the cycle
 graph of every number. Tickets are built at random or by hand from a Bucket
 of candidate numbers and checked against the recorded draws.
 .
 The package holds the program PMKARVO, the command line tool karvo, the
 help, the user's manual and nine sample games.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://karvo.example.org/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_SET_DESTDIR OFF)
include(CPack)
