# What an installed game needs (and the leaderboard service), and a Debian package of both
# (cpack -G DEB in a Release build).
include(GNUInstallDirs)

install(TARGETS freecell freecell-leaderboards RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The leaderboard service, for whoever hosts the boards (not started until enabled).
install(FILES ${PROJECT_SOURCE_DIR}/packaging/freecell-leaderboards.service
              ${PROJECT_SOURCE_DIR}/packaging/freecell-leaderboards@.service DESTINATION lib/systemd/system)
# Several processes behind nginx: the site to copy into /etc/nginx/conf.d/.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/nginx-freecell-leaderboards.conf
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
# The game looks for its content in ../share/freecell/content beside the program: the data
# kept with the code (the solutions are for the tests only) and what the generators made.
set(installed_content ${CMAKE_INSTALL_DATADIR}/freecell/content)
install(DIRECTORY ${FREECELL_SOURCE_CONTENT_DIR}/ DESTINATION ${installed_content}
        PATTERN solutions EXCLUDE PATTERN README.md EXCLUDE)
install(DIRECTORY ${FREECELL_GENERATED_CONTENT_DIR}/ DESTINATION ${installed_content})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/freecell.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${FREECELL_GENERATED_CONTENT_DIR}/icons/freecell.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME freecell)
set(CPACK_PACKAGE_VENDOR "zelk")
set(CPACK_PACKAGE_CONTACT "FreeCell developers <freecell@zelk.games>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "FreeCell solitaire with curated winnable deals")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries the program links (SDL2, OpenAL, …) become the package's dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libcurl and OpenAL are loaded when first needed, so no link names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4, libopenal1")
# The fonts ship inside the content folder, so no font package is needed.
include(CPack)
