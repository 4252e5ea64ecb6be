include(GNUInstallDirs)

# The game finds its files beside the executable, so the directory is installed whole and bin/ gets a link.
set(game_directory ${CMAKE_INSTALL_LIBDIR}/boxcar-holdem)
install(DIRECTORY ${BOXCAR_APP_DIR}/ DESTINATION ${game_directory} USE_SOURCE_PERMISSIONS)

file(RELATIVE_PATH link_target ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/boxcar-holdem/boxcar-holdem)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/install-link)
file(CREATE_LINK ${link_target} ${PROJECT_BINARY_DIR}/install-link/boxcar-holdem SYMBOLIC)
install(DIRECTORY ${PROJECT_BINARY_DIR}/install-link/ TYPE BIN)

install(FILES data/boxcar-holdem.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES art/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME boxcar-holdem.svg)
