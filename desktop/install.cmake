# The installed game: the runner in bin/, the asset pack in share/tidy-rooms/ (where the runner
# looks for it, relative to its own executable), a menu entry and its icon; and a Debian package
# of the same files (`cpack -G DEB` in the build folder).
install(TARGETS tidy-rooms RUNTIME DESTINATION bin)
install(DIRECTORY "${TIDY_ASSET_DIR}/" DESTINATION share/tidy-rooms)
install(FILES tidy-rooms.desktop DESTINATION share/applications)
install(FILES tidy-rooms.png DESTINATION share/icons/hicolor/256x256/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tidy-rooms)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A children's game of tidying rooms")
set(CPACK_PACKAGE_DESCRIPTION
    "Seven rooms to tidy: throw the trash in the dustbin, put every toy back in its place and wipe the dust away.")
set(CPACK_PACKAGE_CONTACT "Tidy Rooms team <tidy-rooms@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the runner links come from dpkg-shlibdeps; SDL opens OpenGL (a window) or EGL
# (headless) itself at run time, so those are named here, with Mesa's drivers that draw them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1, libgl1-mesa-dri")
include(CPack)
