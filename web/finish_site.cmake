# Finishes the site after the game is linked (cmake -P, with SITE, PAGE and APP set): copies
# the page's scripts, the manifest and the web app's pictures beside index.html, gives each
# pack's loader the id of its data instead of the packager's random one, writes the build's
# sizes and version into the page and the service worker, and precompresses the files a server
# may send compressed (.gz always; .br where Debian's brotli is installed). The same inputs give
# the same bytes: a rebuild of the same sources is the same version, which returning players
# need not download again.
foreach(var SITE PAGE APP)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "finish_site.cmake needs -D${var}=...")
  endif()
endforeach()

file(GLOB page_files "${PAGE}/*.js" "${PAGE}/*.webmanifest")
list(FILTER page_files EXCLUDE REGEX "/sw\\.js$")
file(GLOB app_files "${APP}/*")
file(COPY ${page_files} ${app_files} DESTINATION "${SITE}")

# emscripten's file packager writes a new random "package_uuid" into a pack's loader on every
# run; only its cache of packages in IndexedDB (--use-preload-cache, not used here) reads it.
# It becomes the MD5 of the pack's data, in the same form.
foreach(pair "index.js|index.data" "rooms.js|rooms.data")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 loader)
  list(GET pair 1 data)
  file(MD5 "${SITE}/${data}" id)
  string(REGEX REPLACE "^(........)(....)(....)(....)(............)$" "\\1-\\2-\\3-\\4-\\5" id "${id}")
  file(READ "${SITE}/${loader}" text)
  string(REGEX MATCHALL "\"package_uuid\": ?\"[0-9a-f-]+\"" ids "${text}")
  list(LENGTH ids count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${loader} has ${count} package ids, not one: the packager changed")
  endif()
  string(REGEX REPLACE "(\"package_uuid\": ?\")[0-9a-f-]+\"" "\\1${id}\"" pinned "${text}")
  if(NOT pinned STREQUAL text)
    file(WRITE "${SITE}/${loader}" "${pinned}")
  endif()
endforeach()

# Every file the game needs offline, as the service worker fetches them ("./" is the page).
set(offline "./")

file(MD5 "${PAGE}/sw.js" worker_hash)
set(hashes "sw.js=${worker_hash};")
foreach(path ${page_files} ${app_files} "${SITE}/index.js" "${SITE}/index.wasm" "${SITE}/index.data"
        "${SITE}/rooms.js" "${SITE}/rooms.data")
  get_filename_component(name "${path}" NAME)
  list(APPEND offline "${name}")
  file(MD5 "${SITE}/${name}" hash)
  string(APPEND hashes "${name}=${hash};")
endforeach()
file(READ "${SITE}/index.html" page)
string(REGEX REPLACE "var tidyBuild = /\\*build\\*/[^\n]*/\\*build\\*/;" "" unversioned "${page}")
string(MD5 page_hash "${unversioned}")
string(MD5 version "${hashes}${page_hash}")
string(SUBSTRING "${version}" 0 12 version)

set(sizes "")
foreach(name index.js index.wasm index.data rooms.js rooms.data)
  file(SIZE "${SITE}/${name}" size)
  string(APPEND sizes "\"${name}\": ${size}, ")
endforeach()
string(REGEX REPLACE ", $" "" sizes "${sizes}")
string(REGEX REPLACE "var tidyBuild = /\\*build\\*/[^\n]*/\\*build\\*/;"
  "var tidyBuild = /*build*/{ \"version\": \"${version}\", \"sizes\": { ${sizes} } }/*build*/;"
  page "${page}")
file(WRITE "${SITE}/index.html" "${page}")

list(JOIN offline "\", \"" quoted)
file(READ "${PAGE}/sw.js" worker)
string(REPLACE "/*version*/" "${version}" worker "${worker}")
string(REPLACE "/*files*/[]" "[\"${quoted}\"]" worker "${worker}")
file(WRITE "${SITE}/sw.js" "${worker}")

# Compressed copies beside the originals, for a server that can send them as they are.
find_program(ZOPFLI zopfli)
find_program(BROTLI brotli)
find_program(GZIP gzip REQUIRED)
foreach(name index.html index.js index.wasm index.data rooms.js rooms.data sw.js
        manifest.webmanifest game_area.js loader.js waiting.js web_app.js turn.svg retry.svg)
  set(file "${SITE}/${name}")
  if(ZOPFLI)
    execute_process(COMMAND "${ZOPFLI}" --i5 -c "${file}" OUTPUT_FILE "${file}.gz"
                    COMMAND_ERROR_IS_FATAL ANY)
  else()
    execute_process(COMMAND "${GZIP}" -9 -n -c "${file}" OUTPUT_FILE "${file}.gz"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
  if(BROTLI)
    execute_process(COMMAND "${BROTLI}" -q 11 -c "${file}" OUTPUT_FILE "${file}.br"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
file(WRITE "${SITE}/version.txt" "${version}\n")
