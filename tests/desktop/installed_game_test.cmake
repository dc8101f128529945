# The installed game, run from where it was installed, with nothing of the source tree:
#   cmake -DMODE=install|package -DBUILD=<build folder> -DSOURCE=<source folder> -DWORK=<temp>
#         -DCPACK=<cpack> -DVERSION=<x.y.z> -DMAINTAINER=<Name <address>> -P installed_game_test.cmake
# after_play: the installed files made at build time are removed and the runner alone built again,
#   as scripts/play.sh builds it; then as install:
# install: `cmake --install` into WORK/prefix, the prefix then moved to WORK/moved (so the runner
#   must find its pack relative to its own executable, not where it was installed);
# package: the Debian package built with cpack, its contents and control fields checked, the
#   same files as `cmake --install` puts in a prefix, its AppStream metadata validated and the
#   package passed through lintian with no error; then unpacked into WORK/root (a temporary root;
#   the machine's packages are not touched).
# Either way the runner must be stripped, and then plays the menus scenario headless from there.
# The build-time source asset folder is compiled into every runner, but only the runner in its
# own build folder may use it; a last run with the installed pack renamed must fail to start,
# which proves the installed runner read nothing from the source tree, which is still there.
cmake_minimum_required(VERSION 3.25)

function(run_checked what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}\n${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

# Every file under folder, relative to it, sorted.
function(files_under folder out)
  file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${folder}" "${folder}/*")
  list(SORT found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# What the package and the prefix must both hold besides the asset pack.
set(installed_files games/tidy-rooms share/applications/tidy-rooms.desktop
    share/metainfo/io.github.tidyrooms.TidyRooms.metainfo.xml share/man/man6/tidy-rooms.6.gz
    share/doc/tidy-rooms/copyright share/doc/tidy-rooms/changelog.gz
    share/icons/hicolor/scalable/apps/tidy-rooms.svg)
foreach(size 16 32 48 64 128 256)
  list(APPEND installed_files share/icons/hicolor/${size}x${size}/apps/tidy-rooms.png)
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

if(MODE STREQUAL "after_play")
  file(GLOB made "${BUILD}/desktop/installed/*.gz")
  if(made)
    file(REMOVE ${made})
  endif()
  run_checked("cmake --build --target tidy-rooms" ${CMAKE_COMMAND} --build "${BUILD}" --target tidy-rooms)
endif()
if(MODE STREQUAL "install" OR MODE STREQUAL "after_play")
  run_checked("cmake --install" ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${WORK}/prefix")
  file(RENAME "${WORK}/prefix" "${WORK}/moved")
  set(root "${WORK}/moved")
elseif(MODE STREQUAL "package")
  run_checked("cpack" "${CPACK}" --config "${BUILD}/CPackConfig.cmake" -B "${WORK}/package")
  file(GLOB debs "${WORK}/package/*.deb")
  list(LENGTH debs count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made ${count} .deb files: ${debs}")
  endif()
  file(SIZE "${debs}" bytes)
  message(STATUS "package: ${debs}, ${bytes} bytes")
  run_checked("dpkg-deb -f" dpkg-deb -f "${debs}" Package Version Maintainer Section Depends)
  foreach(field "Package: tidy-rooms" "Version: ${VERSION}" "Maintainer: ${MAINTAINER}"
                "Section: games" "libsdl2-2.0-0" "libsdl2-image-2.0-0" "libsdl2-mixer-2.0-0"
                "libpugixml1v5" "libegl1" "libgl1")
    string(FIND "${run_output}" "${field}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the package's control lacks \"${field}\":\n${run_output}")
    endif()
  endforeach()
  run_checked("dpkg-deb -x" dpkg-deb -x "${debs}" "${WORK}/root")
  set(root "${WORK}/root/usr")

  # The package holds exactly what `cmake --install` puts in a prefix, and nothing outside /usr.
  run_checked("cmake --install" ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${WORK}/prefix")
  files_under("${WORK}/prefix" in_prefix)
  files_under("${WORK}/root" in_package)
  list(TRANSFORM in_prefix PREPEND "usr/")
  if(NOT in_prefix STREQUAL in_package)
    set(only_prefix ${in_prefix})
    list(REMOVE_ITEM only_prefix ${in_package})
    set(only_package ${in_package})
    list(REMOVE_ITEM only_package ${in_prefix})
    message(FATAL_ERROR "the package and the prefix differ: only in the prefix: ${only_prefix}; "
                        "only in the package: ${only_package}")
  endif()

  # What software centres read, and Debian's own checks of the package.
  run_checked("appstreamcli validate" appstreamcli validate --no-net
              "${root}/share/metainfo/io.github.tidyrooms.TidyRooms.metainfo.xml")
  execute_process(COMMAND lintian --fail-on error --no-tag-display-limit "${debs}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lintian found errors (${rc}):\n${out}\n${err}")
  endif()
  message(STATUS "lintian: no errors${out}")
else()
  message(FATAL_ERROR "MODE must be install, after_play or package")
endif()

foreach(entry ${installed_files})
  if(NOT EXISTS "${root}/${entry}")
    message(FATAL_ERROR "not installed: ${root}/${entry}")
  endif()
endforeach()
# Each icon is drawn at the size its folder names (a PNG's width and height follow its
# signature and chunk header).
foreach(size 16 32 48 64 128 256)
  file(READ "${root}/share/icons/hicolor/${size}x${size}/apps/tidy-rooms.png" header
       OFFSET 16 LIMIT 8 HEX)
  math(EXPR hex "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${hex}" 2 -1 hex)
  string(LENGTH "${hex}" digits)
  while(digits LESS 8)
    string(PREPEND hex 0)
    math(EXPR digits "${digits} + 1")
  endwhile()
  if(NOT header STREQUAL "${hex}${hex}")
    message(FATAL_ERROR "the ${size}x${size} icon is not ${size} pixels square: ${header}")
  endif()
endforeach()
file(STRINGS "${SOURCE}/assets/manifest.txt" pack REGEX "^[^#]")
foreach(name ${pack})
  if(NOT EXISTS "${root}/share/tidy-rooms/${name}")
    message(FATAL_ERROR "the installed pack lacks ${name}")
  endif()
endforeach()

set(runner "${root}/games/tidy-rooms")
# Stripped: no debug information, no symbol table.
run_checked("readelf" readelf --sections --wide "${runner}")
foreach(section .debug_info .symtab)
  string(FIND "${run_output}" " ${section} " at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the installed runner is not stripped: it has ${section}")
  endif()
endforeach()
file(STRINGS "${root}/share/applications/tidy-rooms.desktop" entry)
foreach(line "Exec=tidy-rooms" "Icon=tidy-rooms" "Type=Application")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "the menu entry lacks ${line}")
  endif()
endforeach()

run_checked("--version" "${runner}" --version)
if(NOT run_output STREQUAL "tidy-rooms ${VERSION}\n")
  message(FATAL_ERROR "--version printed '${run_output}'")
endif()

# The menus scenario: title, level screen, the Kids room, and out again with the back key; the
# last back key ends the game. Run from an empty folder, away from the build and source trees.
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
file(MAKE_DIRECTORY "${WORK}/run")
run_checked("the installed game" "${runner}" --headless --fixed-step --seed 1 --data "${WORK}/data"
            --log "${WORK}/run.log" --script "${SOURCE}/tests/e2e/scenarios/menus.script")
file(STRINGS "${WORK}/run.log" log)
foreach(line "native entry: creating the game application" "next0")
  if(NOT line IN_LIST log)
    message(FATAL_ERROR "the installed game did not log \"${line}\":\n${log}")
  endif()
endforeach()
list(FILTER log INCLUDE REGEX "^Cannot ")
if(log)
  message(FATAL_ERROR "the installed game missed files:\n${log}")
endif()

file(RENAME "${root}/share/tidy-rooms" "${root}/share/tidy-rooms.hidden")
execute_process(COMMAND "${runner}" --headless --fixed-step --seed 1 --data "${WORK}/data"
                        --quit-after 1
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "cannot find the game's assets")
  message(FATAL_ERROR "with its pack hidden the installed game must not start (${rc}): ${err}")
endif()
file(REMOVE_RECURSE "${WORK}")
message(STATUS "${MODE}: the installed game runs from ${root} alone")
