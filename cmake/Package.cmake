# What an installed game is made of, and where it goes under the prefix (Debian's layout for games):
#   games/brimly                      the game (never the level tools)
#   share/games/brimly/               its asset package and the store screenshots
#   share/applications/, share/icons/hicolor/NxN/apps/, share/metainfo/, share/man/man6/, share/doc/brimly/
# The icons, the manual page and the screenshots are made here from the game's own art and binary; the target
# package_files builds them (make install and make deb ask for it).
set(PKG_DIR ${CMAKE_BINARY_DIR}/packaging)
set(ICON_SIZES 16 24 32 48 64 128 256 512)
set(ICON_SVG ${CMAKE_SOURCE_DIR}/packaging/brimly-icon.svg)
set(ICON_PNGS "")
foreach(size ${ICON_SIZES})
  set(png ${PKG_DIR}/icons/${size}x${size}/brimly.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PKG_DIR}/icons/${size}x${size}
    COMMAND rsvg-convert -w ${size} -h ${size} ${ICON_SVG} -o ${png}
    DEPENDS ${ICON_SVG}
    COMMENT "Rasterising the ${size} px icon")
  list(APPEND ICON_PNGS ${png})
endforeach()

# The manual page is the option table's own (brimly --manpage), so it lists every option --help does.
add_custom_command(
  OUTPUT ${PKG_DIR}/brimly.6.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PKG_DIR}
  COMMAND sh ${CMAKE_SOURCE_DIR}/packaging/manpage.sh $<TARGET_FILE:brimly> ${PKG_DIR}/brimly.6.gz
  DEPENDS brimly ${CMAKE_SOURCE_DIR}/packaging/manpage.sh
  COMMENT "Writing the manual page")

configure_file(${CMAKE_SOURCE_DIR}/packaging/com.brimly.game.metainfo.xml.in ${PKG_DIR}/com.brimly.game.metainfo.xml
               @ONLY)

# Store screenshots, taken headless from a fresh store: the menu, the level selection, and level 1 mid-pour.
add_custom_command(
  OUTPUT ${PKG_DIR}/screenshots/menu.png ${PKG_DIR}/screenshots/levels.png ${PKG_DIR}/screenshots/play.png
  COMMAND sh ${CMAKE_SOURCE_DIR}/packaging/screenshots.sh $<TARGET_FILE:brimly> ${CMAKE_BINARY_DIR}/brimly.assets
          ${CMAKE_SOURCE_DIR}/tests/scripts/main-road.script ${PKG_DIR}/screenshots
  DEPENDS brimly brimly_assets ${CMAKE_SOURCE_DIR}/packaging/screenshots.sh
          ${CMAKE_SOURCE_DIR}/tests/scripts/main-road.script
  COMMENT "Taking the store screenshots")

add_custom_target(package_files DEPENDS ${ICON_PNGS} ${PKG_DIR}/brimly.6.gz ${PKG_DIR}/screenshots/menu.png)

install(TARGETS brimly RUNTIME DESTINATION games)
install(FILES ${CMAKE_BINARY_DIR}/brimly.assets DESTINATION share/games/brimly)
install(DIRECTORY ${PKG_DIR}/screenshots DESTINATION share/games/brimly)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/brimly.desktop DESTINATION share/applications)
foreach(size ${ICON_SIZES})
  install(FILES ${PKG_DIR}/icons/${size}x${size}/brimly.png DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PKG_DIR}/com.brimly.game.metainfo.xml DESTINATION share/metainfo)
install(FILES ${PKG_DIR}/brimly.6.gz DESTINATION share/man/man6)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION share/doc/brimly)
