#include "web/page_calls.h"

#include <emscripten.h>

#include "engine/director/director.h"
#include "host/host_session.h"

// Called by the page (web/page_support.js) as Module._tidy_web_enter_background() and
// Module._tidy_web_enter_foreground(); each reports whether a game was there to hear it.
// web/page/loader.js calls Module._tidy_web_files_arrived() once the rooms' files are in.
extern "C" {

EMSCRIPTEN_KEEPALIVE int tidy_web_enter_background() {
    if (!session::running()) return 0;
    session::pause();
    return 1;
}

EMSCRIPTEN_KEEPALIVE int tidy_web_enter_foreground() {
    if (!session::running()) return 0;
    session::resume();  // the time spent upright is not game time
    return 1;
}

EMSCRIPTEN_KEEPALIVE int tidy_web_files_arrived() {
    return session::filesArrived() ? 1 : 0;
}
}
