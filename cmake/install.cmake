# The game finds its files from where its program lies (src/platform/host.cpp), so these folders are fixed and
# the prefix can be moved.
install(TARGETS zorvas DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/content ${PROJECT_BINARY_DIR}/www DESTINATION share/dorvana-zorvas)
install(FILES ${PROJECT_SOURCE_DIR}/content/icon.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME dorvana-zorvas.svg)

# The entry names the program in full, and `--prefix` is only known when installing.
install(CODE "
  cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX OUTPUT_VARIABLE prefix)
  configure_file([[${PROJECT_SOURCE_DIR}/cmake/dorvana-zorvas.desktop.in]]
                 [[${PROJECT_BINARY_DIR}/dorvana-zorvas.desktop]] @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/dorvana-zorvas.desktop DESTINATION share/applications)
