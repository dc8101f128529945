# On Android nothing comes from pkg-config: SDL2, SDL2_image, SDL2_mixer and pugixml are built
# from their sources (laid out as android/README.md says; cmake/source_libraries.cmake says
# how) and offered under the names the desktop build uses, so the engine's CMake is the same on
# both. TIDY_LIBRARIES_FROM_SOURCE does the same on Linux, to prove it here
# (scripts/android_libraries.sh).
set(TIDY_ANDROID_DEPS "${CMAKE_SOURCE_DIR}/android/deps" CACHE PATH
  "Folder with the SDL2, SDL2_image, SDL2_mixer and pugixml sources")
# Every shared library of the app (the game's and SDL's) is laid out for 16 KB memory pages, as
# Android 15 devices with 16 KB pages need and the store requires from API 35 on (NDK r28 does
# it by default; this keeps it with an older NDK and on Linux, where it is checked).
add_link_options(-Wl,-z,max-page-size=16384)
set(TIDY_LIBRARY_SOURCES "${TIDY_ANDROID_DEPS}")
set(TIDY_LIBRARIES_SHARED ON)
set(TIDY_LIBRARIES_INSTALL OFF)
# The libraries' own sources are built with their own warnings, not the game's -Wall -Wextra,
# and the game's code sees their headers as system headers: the build's warnings are the game's.
get_directory_property(_tidy_game_options COMPILE_OPTIONS)
set(_tidy_library_options ${_tidy_game_options})
list(REMOVE_ITEM _tidy_library_options -Wall -Wextra)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "${_tidy_library_options}")
include("${CMAKE_SOURCE_DIR}/cmake/source_libraries.cmake")
set_directory_properties(PROPERTIES COMPILE_OPTIONS "${_tidy_game_options}")
foreach(_tidy_library SDL2::SDL2 SDL2_image::SDL2_image SDL2_mixer::SDL2_mixer)
  get_target_property(_tidy_real ${_tidy_library} ALIASED_TARGET)
  if(NOT _tidy_real)
    set(_tidy_real ${_tidy_library})
  endif()
  set_property(TARGET ${_tidy_real} PROPERTY SYSTEM ON)
endforeach()

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2::SDL2 SDL2_image::SDL2_image
  SDL2_mixer::SDL2_mixer)
