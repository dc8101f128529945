# The installed game: the runner in games/ (where Debian keeps games), the asset pack in
# share/tidy-rooms/ (where the runner looks for it, relative to its own executable), a menu
# entry, its icon at every theme size, the AppStream metadata software centres list, a manual
# page and the copyright and changelog; and a Debian package of the same files (`cpack -G DEB`
# in the build folder).
set(TIDY_PACKAGE_MAINTAINER "Tidy Rooms team <tidy-rooms@example.org>" CACHE STRING
    "Maintainer of the Debian package and of its changelog entry: Name <address>")
set(TIDY_PACKAGE_HOMEPAGE "https://example.org/tidy-rooms" CACHE STRING
    "The game's web page, named in the AppStream metadata; its screenshot is screenshots/kids-room.png there")
option(TIDY_INSTALL_STRIPPED "cmake --install strips the runner of its debug information" ON)
set(TIDY_APPSTREAM_ID io.github.tidyrooms.TidyRooms)

# Written at configure time; the compressed copies are made with gzip -n (no name or time), so
# every build of a version gives the same bytes.
set(generated "${CMAKE_CURRENT_BINARY_DIR}/installed")
configure_file(changelog.in "${generated}/changelog" @ONLY)
configure_file(tidy-rooms.metainfo.xml.in "${generated}/${TIDY_APPSTREAM_ID}.metainfo.xml" @ONLY)
find_program(GZIP gzip REQUIRED)
foreach(pair "${generated}/changelog|changelog.gz"
             "${CMAKE_CURRENT_SOURCE_DIR}/tidy-rooms.6|tidy-rooms.6.gz")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  add_custom_command(OUTPUT "${generated}/${to}"
    COMMAND ${GZIP} -9nc "${from}" > "${generated}/${to}"
    DEPENDS "${from}" VERBATIM)
  list(APPEND compressed "${generated}/${to}")
endforeach()
add_custom_target(tidy-rooms-install-files ALL DEPENDS ${compressed})
# The runner brings them along, so `cmake --install` works after a build of the runner alone
# (scripts/play.sh builds only it).
add_dependencies(tidy-rooms tidy-rooms-install-files)

if(TIDY_INSTALL_STRIPPED)
  # What `cmake --install --strip` does, by default: the program without its debug information.
  install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
endif()
install(TARGETS tidy-rooms RUNTIME DESTINATION games)
install(DIRECTORY "${TIDY_ASSET_DIR}/" DESTINATION share/tidy-rooms)
install(FILES tidy-rooms.desktop DESTINATION share/applications)
install(DIRECTORY icons/ DESTINATION share/icons/hicolor)
install(FILES "${generated}/${TIDY_APPSTREAM_ID}.metainfo.xml" DESTINATION share/metainfo)
install(FILES "${generated}/tidy-rooms.6.gz" DESTINATION share/man/man6)
install(FILES copyright "${generated}/changelog.gz" DESTINATION share/doc/tidy-rooms)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tidy-rooms)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "children's game of tidying rooms")
set(CPACK_PACKAGE_DESCRIPTION
    "Seven rooms to tidy: throw the trash in the dustbin, put every toy back in\n its place and wipe the dust away.")
set(CPACK_PACKAGE_CONTACT "${TIDY_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TIDY_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TIDY_PACKAGE_HOMEPAGE}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the runner links come from dpkg-shlibdeps; SDL opens OpenGL (a window) or EGL
# (headless) itself at run time, so those are named here, with Mesa's drivers that draw them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1, libgl1-mesa-dri")
include(CPack)
