# The installed game, run from where it was installed, with nothing of the source tree:
#   cmake -DMODE=install|package -DBUILD=<build folder> -DSOURCE=<source folder> -DWORK=<temp>
#         -DCPACK=<cpack> -DVERSION=<x.y.z> -P installed_game_test.cmake
# install: `cmake --install` into WORK/prefix, the prefix then moved to WORK/moved (so the runner
#   must find its pack relative to its own executable, not where it was installed);
# package: the Debian package built with cpack, its contents and dependencies checked, and the
#   package unpacked into WORK/root (a temporary root; the machine's packages are not touched).
# Either way the runner then plays the menus scenario headless from there. The build-time source
# asset folder is compiled into every runner, but only the runner in its own build folder may use
# it; a last run with the installed pack renamed must fail to start, which proves the installed
# runner read nothing from the source tree, which is still there.
cmake_minimum_required(VERSION 3.25)

function(run_checked what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}\n${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

if(MODE STREQUAL "install")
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
  run_checked("dpkg-deb -c" dpkg-deb -c "${debs}")
  set(contents "${run_output}")
  file(STRINGS "${SOURCE}/assets/manifest.txt" pack REGEX "^[^#]")
  foreach(entry usr/bin/tidy-rooms usr/share/applications/tidy-rooms.desktop
                usr/share/icons/hicolor/256x256/apps/tidy-rooms.png)
    list(APPEND wanted "${entry}")
  endforeach()
  foreach(name ${pack})
    list(APPEND wanted "usr/share/tidy-rooms/${name}")
  endforeach()
  foreach(entry ${wanted})
    string(FIND "${contents}" " ./${entry}\n" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the package lacks ${entry}:\n${contents}")
    endif()
  endforeach()
  run_checked("dpkg-deb -f" dpkg-deb -f "${debs}" Package Version Depends)
  foreach(field "Package: tidy-rooms" "Version: ${VERSION}" "libsdl2-2.0-0" "libsdl2-image-2.0-0"
                "libsdl2-mixer-2.0-0" "libpugixml1v5" "libegl1" "libgl1")
    string(FIND "${run_output}" "${field}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the package's control lacks \"${field}\":\n${run_output}")
    endif()
  endforeach()
  run_checked("dpkg-deb -x" dpkg-deb -x "${debs}" "${WORK}/root")
  set(root "${WORK}/root/usr")
else()
  message(FATAL_ERROR "MODE must be install or package")
endif()

set(runner "${root}/bin/tidy-rooms")
foreach(file "${root}/share/applications/tidy-rooms.desktop"
             "${root}/share/icons/hicolor/256x256/apps/tidy-rooms.png"
             "${root}/share/tidy-rooms/manifest.txt")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "not installed: ${file}")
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
