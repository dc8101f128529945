# On Android nothing comes from pkg-config: SDL2, SDL2_image, SDL2_mixer and pugixml are built
# from their sources (laid out as android/README.md says) and offered under the names the
# desktop build uses, so the engine's CMake is the same on both.
set(TIDY_ANDROID_DEPS "${CMAKE_SOURCE_DIR}/android/deps" CACHE PATH
  "Folder with the SDL2, SDL2_image, SDL2_mixer and pugixml sources")
foreach(dep SDL2 SDL2_image SDL2_mixer pugixml)
  if(NOT EXISTS "${TIDY_ANDROID_DEPS}/${dep}/CMakeLists.txt")
    message(FATAL_ERROR "No ${dep} sources in ${TIDY_ANDROID_DEPS}/${dep} (see android/README.md)")
  endif()
endforeach()

set(SDL_SHARED ON CACHE BOOL "" FORCE)
set(SDL_STATIC OFF CACHE BOOL "" FORCE)
set(SDL_TEST OFF CACHE BOOL "" FORCE)
add_subdirectory("${TIDY_ANDROID_DEPS}/SDL2" deps/SDL2)
# The pictures are PNG and the sounds MP3: the libraries' own copies of libpng and an MP3
# decoder, nothing else.
set(SDL2IMAGE_VENDORED ON CACHE BOOL "" FORCE)
set(SDL2IMAGE_SAMPLES OFF CACHE BOOL "" FORCE)
add_subdirectory("${TIDY_ANDROID_DEPS}/SDL2_image" deps/SDL2_image)
set(SDL2MIXER_VENDORED ON CACHE BOOL "" FORCE)
set(SDL2MIXER_SAMPLES OFF CACHE BOOL "" FORCE)
set(SDL2MIXER_MP3 ON CACHE BOOL "" FORCE)
set(SDL2MIXER_MIDI OFF CACHE BOOL "" FORCE)
set(SDL2MIXER_OPUS OFF CACHE BOOL "" FORCE)
set(SDL2MIXER_FLAC OFF CACHE BOOL "" FORCE)
set(SDL2MIXER_MOD OFF CACHE BOOL "" FORCE)
add_subdirectory("${TIDY_ANDROID_DEPS}/SDL2_mixer" deps/SDL2_mixer)
add_subdirectory("${TIDY_ANDROID_DEPS}/pugixml" deps/pugixml)

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2::SDL2 SDL2_image::SDL2_image
  SDL2_mixer::SDL2_mixer)
