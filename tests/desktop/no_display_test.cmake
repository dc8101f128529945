# The runner with no display at all (DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER unset):
#   cmake -DRUNNER=<tidy-rooms> -DWORK=<temp folder> -P no_display_test.cmake
# Asked for a window, it stops at once with status 1 and one line naming the cause; headless it
# plays as ever.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(no_display env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy)

execute_process(COMMAND ${no_display} "${RUNNER}" --data "${WORK}/data" --quit-after 5 --seed 1
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
set(want "tidy-rooms: cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are unset)\n")
if(NOT rc EQUAL 1 OR NOT err STREQUAL want)
  message(FATAL_ERROR "a window with no display: status ${rc} (want 1), stderr:\n${err}\n"
                      "want exactly:\n${want}")
endif()

execute_process(COMMAND ${no_display} "${RUNNER}" --headless --fixed-step --seed 1
                        --data "${WORK}/data" --log "${WORK}/log.txt" --quit-after 2
                RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 120)
file(STRINGS "${WORK}/log.txt" log)
if(NOT rc EQUAL 0 OR NOT "native entry: creating the game application" IN_LIST log)
  message(FATAL_ERROR "headless with no display: status ${rc}, stderr:\n${err}\nlog:\n${log}")
endif()
file(REMOVE_RECURSE "${WORK}")
