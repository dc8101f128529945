# SDL2, SDL2_image, SDL2_mixer and pugixml built from their sources inside the build that
# includes this file, with the options the game needs: the one description of how, for every
# build that does not take Debian's binary packages.
#   - Android (android/android_deps.cmake): SDL2, SDL2_image and SDL2_mixer as shared libraries
#     (SDLActivity loads each by name), pugixml static inside the game library, nothing installed.
#   - The browser (scripts/web.sh, through cmake/source_libraries/CMakeLists.txt): all static,
#     without threads, installed into the cached prefix the game's build reads.
# Inputs:
#   TIDY_LIBRARY_SOURCES   a folder with SDL2/, SDL2_image/, SDL2_mixer/ and pugixml/ (the
#                          unpacked sources; Debian's source packages do)
#   TIDY_LIBRARIES_SHARED  ON: the three SDL libraries shared; OFF: static
#   TIDY_LIBRARIES_INSTALL ON: their install rules (for a prefix); OFF: none
# Afterwards the targets SDL2::SDL2, SDL2_image::SDL2_image, SDL2_mixer::SDL2_mixer and
# pugixml::pugixml exist (for the shared build also the targets SDL2, SDL2_image, SDL2_mixer).
foreach(dep SDL2 SDL2_image SDL2_mixer pugixml)
  if(NOT EXISTS "${TIDY_LIBRARY_SOURCES}/${dep}/CMakeLists.txt")
    message(FATAL_ERROR "No ${dep} sources in ${TIDY_LIBRARY_SOURCES}/${dep}")
  endif()
endforeach()

# The libraries' option() calls take the values set here (their own defaults otherwise win
# over a plain variable under the old policy).
set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)

# (SDL2 says "disable" where the others say "install"; pugixml 1.13 has no such option, so
# without installing, no install rule is generated at all.)
if(TIDY_LIBRARIES_INSTALL)
  set(_tidy_install ON)
  set(_tidy_no_install OFF)
else()
  set(_tidy_install OFF)
  set(_tidy_no_install ON)
  set(CMAKE_SKIP_INSTALL_RULES ON)
endif()
if(TIDY_LIBRARIES_SHARED)
  set(_tidy_shared ON)
  set(_tidy_static OFF)
else()
  set(_tidy_shared OFF)
  set(_tidy_static ON)
endif()

# Each library's options, as NAME=VALUE; "web:" ones only in the browser build.
# The game uses PNG pictures (loaded and saved) and MP3 sounds (as chunks and as streamed
# music): every other format's decoder and the external music player are left out. PNG comes
# through stb_image (saving through SDL2_image's own miniz) and MP3 through dr_mp3, both inside
# the libraries' sources, so nothing else is fetched. SDL converts text (the MP3 tags' UTF-16 and
# Latin-1) with its own small converter instead of the C library's iconv. In the browser SDL
# runs without threads (the browser build runs on the main thread only).
set(_tidy_SDL2_options
  SDL_SHARED=${_tidy_shared} SDL_STATIC=${_tidy_static} SDL_TEST=OFF SDL_SYSTEM_ICONV=OFF
  SDL2_DISABLE_INSTALL=${_tidy_no_install} SDL2_DISABLE_UNINSTALL=ON
  web:SDL_PTHREADS=OFF web:SDL_THREADS=OFF)
set(_tidy_SDL2_image_options
  BUILD_SHARED_LIBS=${_tidy_shared} SDL2IMAGE_INSTALL=${_tidy_install}
  SDL2IMAGE_VENDORED=OFF SDL2IMAGE_BACKEND_STB=ON SDL2IMAGE_SAMPLES=OFF SDL2IMAGE_TESTS=OFF
  SDL2IMAGE_DEPS_SHARED=OFF SDL2IMAGE_PNG=ON SDL2IMAGE_PNG_SAVE=ON SDL2IMAGE_JPG=OFF
  SDL2IMAGE_AVIF=OFF SDL2IMAGE_BMP=OFF SDL2IMAGE_GIF=OFF SDL2IMAGE_JXL=OFF SDL2IMAGE_LBM=OFF
  SDL2IMAGE_PCX=OFF SDL2IMAGE_PNM=OFF SDL2IMAGE_QOI=OFF SDL2IMAGE_SVG=OFF SDL2IMAGE_TGA=OFF
  SDL2IMAGE_TIF=OFF SDL2IMAGE_WEBP=OFF SDL2IMAGE_XCF=OFF SDL2IMAGE_XPM=OFF SDL2IMAGE_XV=OFF)
set(_tidy_SDL2_mixer_options
  BUILD_SHARED_LIBS=${_tidy_shared} SDL2MIXER_INSTALL=${_tidy_install}
  SDL2MIXER_VENDORED=OFF SDL2MIXER_SAMPLES=OFF SDL2MIXER_DEPS_SHARED=OFF SDL2MIXER_MP3=ON
  SDL2MIXER_MP3_DRMP3=ON SDL2MIXER_MP3_MPG123=OFF SDL2MIXER_FLAC=OFF SDL2MIXER_MOD=OFF
  SDL2MIXER_MIDI=OFF SDL2MIXER_OPUS=OFF SDL2MIXER_VORBIS=OFF SDL2MIXER_WAVPACK=OFF
  SDL2MIXER_WAVE=OFF SDL2MIXER_CMD=OFF)
# pugixml is always static: inside the game library on Android (a shared one is a library more
# that SDLActivity would have to load, and it does not), linked into the page in the browser.
set(_tidy_pugixml_options BUILD_SHARED_LIBS=OFF PUGIXML_BUILD_TESTS=OFF)

# Compiler flags per library, for a Release build (their own defaults elsewhere). SDL2 keeps
# -O3 (its drawing and mixing run every frame); the libraries whose work is reading files (PNG
# and MP3 decoding, XML parsing) are built for size. In the browser pugixml is compiled for
# link-time optimisation with the game, so its parser is linked only for the one set of options
# the game reads with. stb_image's JPEG decoder, compiled beside its PNG one, is left out.
set(_tidy_small "-Os -DNDEBUG")
set(_tidy_SDL2_image_c_flags -DSTBI_NO_JPEG)
set(_tidy_SDL2_image_c_release ${_tidy_small})
set(_tidy_SDL2_mixer_c_release ${_tidy_small})
if(EMSCRIPTEN)
  set(_tidy_pugixml_cxx_release "-Os -flto -DNDEBUG")
else()
  set(_tidy_pugixml_cxx_release ${_tidy_small})
endif()
# A shared library's static parts (pugixml inside the game library) need position-independent
# code; the browser's static build does not.
if(TIDY_LIBRARIES_SHARED)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()

function(tidy_add_source_library name)
  foreach(option IN LISTS _tidy_${name}_options)
    if(option MATCHES "^web:(.*)")
      if(NOT EMSCRIPTEN)
        continue()
      endif()
      set(option "${CMAKE_MATCH_1}")
    endif()
    string(REGEX MATCH "^([^=]+)=(.*)$" _ "${option}")
    set(${CMAKE_MATCH_1} ${CMAKE_MATCH_2} CACHE BOOL "" FORCE)
    set(${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  endforeach()
  # Function scope: these flags reach this library's folder only.
  if(DEFINED _tidy_${name}_c_flags)
    string(APPEND CMAKE_C_FLAGS " ${_tidy_${name}_c_flags}")
  endif()
  if(DEFINED _tidy_${name}_c_release)
    set(CMAKE_C_FLAGS_RELEASE "${_tidy_${name}_c_release}")
  endif()
  if(DEFINED _tidy_${name}_cxx_release)
    set(CMAKE_CXX_FLAGS_RELEASE "${_tidy_${name}_cxx_release}")
  endif()
  add_subdirectory("${TIDY_LIBRARY_SOURCES}/${name}" "${CMAKE_BINARY_DIR}/libraries/${name}")
endfunction()

tidy_add_source_library(SDL2)
tidy_add_source_library(SDL2_image)
tidy_add_source_library(SDL2_mixer)
tidy_add_source_library(pugixml)
