# `make install PREFIX=...`: the game, its content under share/mokiri (where the installed
# binary looks for it), the desktop entry, icons, AppStream metainfo and a man page made from
# --help. cmake keeps the list of installed files in install_manifest.txt: removing those files
# is the uninstall.
include(GNUInstallDirs)
set(MOKIRI_INSTALL_FILES ${PROJECT_SOURCE_DIR}/app/install)

install(TARGETS mokiri RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content DESTINATION ${CMAKE_INSTALL_DATADIR}/mokiri)
install(FILES ${MOKIRI_INSTALL_FILES}/io.mokiri.Plane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${MOKIRI_INSTALL_FILES}/io.mokiri.Plane.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${MOKIRI_INSTALL_FILES}/mokiri.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 128 256)
  install(FILES ${MOKIRI_INSTALL_FILES}/mokiri-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME mokiri.png)
endforeach()

set(MOKIRI_MAN_PAGE ${CMAKE_CURRENT_BINARY_DIR}/mokiri.6)
add_custom_command(OUTPUT ${MOKIRI_MAN_PAGE}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:mokiri> -DOUT=${MOKIRI_MAN_PAGE} -DVERSION=${PROJECT_VERSION}
          -P ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake
  DEPENDS mokiri ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake
  COMMENT "Man page from mokiri --help")
add_custom_target(mokiri_man_page ALL DEPENDS ${MOKIRI_MAN_PAGE})
install(FILES ${MOKIRI_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
