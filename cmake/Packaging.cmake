# What an installed game needs, and two Debian packages (cpack -G DEB in a Release build,
# scripts/package.sh): freecell, the game, and freecell-leaderboards, the service, so that a
# player installs neither PostgreSQL's client library nor a systemd unit.
include(GNUInstallDirs)

# Debian's games policy: a game's program in /usr/games.
install(TARGETS freecell RUNTIME DESTINATION games COMPONENT game)
# The game looks for its content in ../share/freecell/content beside the program: the data
# kept with the code and what the generators made (the curated deals as one pack; the deals
# one file each and their solutions are for the tools and tests).
set(installed_content ${CMAKE_INSTALL_DATADIR}/freecell/content)
install(DIRECTORY ${FREECELL_SOURCE_CONTENT_DIR}/ DESTINATION ${installed_content} COMPONENT game
        PATTERN deals EXCLUDE PATTERN solutions EXCLUDE PATTERN README.md EXCLUDE PATTERN fonts EXCLUDE)
install(DIRECTORY ${FREECELL_GENERATED_CONTENT_DIR}/ DESTINATION ${installed_content} COMPONENT game)
# The fonts are the system's (fonts-dejavu-core), linked where the game looks for them.
set(packaged_fonts ${CMAKE_BINARY_DIR}/packaging/fonts)
file(MAKE_DIRECTORY ${packaged_fonts})
foreach(face DejaVuSans DejaVuSans-Bold)
  file(CREATE_LINK ../../../fonts/truetype/dejavu/${face}.ttf ${packaged_fonts}/${face}.ttf SYMBOLIC)
  install(FILES ${packaged_fonts}/${face}.ttf DESTINATION ${installed_content}/fonts COMPONENT game)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/freecell.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT game)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/games.zelk.freecell.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)
install(FILES ${FREECELL_GENERATED_CONTENT_DIR}/icons/freecell.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps COMPONENT game)

install(TARGETS freecell-leaderboards RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT leaderboards)
# The service, for whoever hosts the boards (not started until enabled), and one process per
# port behind nginx, with the site to copy into /etc/nginx/conf.d/.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/freecell-leaderboards.service
              ${PROJECT_SOURCE_DIR}/packaging/freecell-leaderboards@.service
        DESTINATION lib/systemd/system COMPONENT leaderboards)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/nginx-freecell-leaderboards.conf
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/freecell-leaderboards/examples COMPONENT leaderboards)

# Manual pages, the changelog and the copyright, compressed as Debian wants them (gzip -9n:
# no name or time inside, so the same sources give the same package).
find_program(GZIP gzip REQUIRED)
set(packaged_docs)
function(freecell_package_gzip source output)
  add_custom_command(OUTPUT ${output} COMMAND ${GZIP} -9nc ${source} > ${output} DEPENDS ${source} VERBATIM)
  set(packaged_docs ${packaged_docs} ${output} PARENT_SCOPE)
endfunction()
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
freecell_package_gzip(${PROJECT_SOURCE_DIR}/packaging/freecell.6 ${packaging_out}/freecell.6.gz)
freecell_package_gzip(${PROJECT_SOURCE_DIR}/packaging/freecell-leaderboards.1 ${packaging_out}/freecell-leaderboards.1.gz)
freecell_package_gzip(${PROJECT_SOURCE_DIR}/packaging/debian/changelog ${packaging_out}/changelog.gz)
add_custom_target(freecell_package_docs ALL DEPENDS ${packaged_docs})
install(FILES ${packaging_out}/freecell.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
install(FILES ${packaging_out}/freecell-leaderboards.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT leaderboards)
set(package_components game leaderboards)
set(package_names freecell freecell-leaderboards)
foreach(component package IN ZIP_LISTS package_components package_names)
  install(FILES ${packaging_out}/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/debian/copyright
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME freecell)
set(CPACK_PACKAGE_VENDOR "zelk")
set(CPACK_PACKAGE_CONTACT "FreeCell developers <freecell@zelk.games>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game leaderboards)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries a program links become its package's dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The programs are stripped; scripts/package.sh puts their debug symbols into freecell-dbgsym
# and freecell-leaderboards-dbgsym (CPack's own .ddeb lists its build folder in md5sums).
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_GAME_PACKAGE_NAME freecell)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
# libcurl and OpenAL are loaded when first needed, so no link names them.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "libcurl4, libopenal1, fonts-dejavu-core")
# The first line is the synopsis; CPack indents the rest and marks the empty line.
set(CPACK_COMPONENT_GAME_DESCRIPTION
    "solitaire card game with curated deals that can always be won
The classic FreeCell solitaire: the 52 cards are dealt into eight columns,
and you move them between the columns, four free cells and four foundations
until every suit is built home from Ace to King. Every new game comes from a
curated list of deals proven winnable, at four levels of difficulty.

Undo, hints, auto-complete, score, clock and statistics; table backgrounds
and card designs bought with the gold that wins bring; online leaderboards;
mouse, keyboard and touch; nine languages.")

set(CPACK_DEBIAN_LEADERBOARDS_PACKAGE_NAME freecell-leaderboards)
set(CPACK_DEBIAN_LEADERBOARDS_PACKAGE_SECTION web)
set(CPACK_COMPONENT_LEADERBOARDS_DESCRIPTION
    "leaderboard service for the FreeCell game
An HTTP service that keeps FreeCell's online boards of high scores and best
times, answers the game's requests and lists every board on a web page. The
boards live in an SQLite file, or in PostgreSQL for several service
processes behind a reverse proxy. A systemd unit runs it on port 8787.")
include(CPack)
