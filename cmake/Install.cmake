# The installed game, as a Debian package lays it out under /usr: the program in bin, the SDL
# host's module in lib/glimora-word (the program looks for it there, beside its own bin), the
# build's assets (the shipped ones with the art and sounds the build made) in share/glimora-word,
# and what a desktop needs to list it: the menu entry, the icon in the hicolor theme, the AppStream
# metainfo and the man page. `scripts/package` makes the .deb from it with CPack.
include(GNUInstallDirs)

set(GLIMORA_APP_ID com.glimoragames.GlimoraWord)

install(TARGETS glimora-word RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS glimora_sdl_host LIBRARY DESTINATION lib/glimora-word)
# The sample catalogue is what scripts/promo-server serves, not what the game reads.
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/glimora-word
        PATTERN promo EXCLUDE)

install(FILES ${PROJECT_SOURCE_DIR}/dist/${GLIMORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${PROJECT_SOURCE_DIR}/dist/${GLIMORA_APP_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/dist/${GLIMORA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/${GLIMORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(icon_size ${GLIMORA_ICON_SIZES})
  install(FILES ${CMAKE_BINARY_DIR}/assets/icons/glimora-word-${icon_size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${icon_size}x${icon_size}/apps RENAME glimora-word.png)
endforeach()

# The man page is made from the program's --help at build time, compressed as Debian keeps them.
set(GLIMORA_MAN_PAGE ${CMAKE_BINARY_DIR}/dist/glimora-word.6)
add_custom_command(
  OUTPUT ${GLIMORA_MAN_PAGE}.gz
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:glimora-word> -DVERSION=${PROJECT_VERSION} -DOUTPUT=${GLIMORA_MAN_PAGE}
          -P ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake
  COMMAND gzip -9nf ${GLIMORA_MAN_PAGE}
  DEPENDS glimora-word ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake
  COMMENT "Writing the man page from --help"
  VERBATIM)
add_custom_target(glimora_man_page ALL DEPENDS ${GLIMORA_MAN_PAGE}.gz)
install(FILES ${GLIMORA_MAN_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glimora-word)
set(CPACK_PACKAGE_VENDOR "Glimora Games")
set(CPACK_PACKAGE_CONTACT "Glimora Games <games@glimora.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word puzzle game: swipe a wheel of letters to fill a board")
# The summary comes first; CPack lays out the rest as the control file wants it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Glimora Word is a single-player word puzzle. Swipe across a wheel of letters, \
or type them, to form the words that fill the board; find bonus words for coins, buy hints, and \
work through stages of themed levels. It plays in a window or full screen, with the mouse and the keyboard.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://play.google.com/store/apps/developer?id=Glimora+Games")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries' packages from dpkg-shlibdeps; the fonts are the system's, not a copy.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
include(CPack)
