#include "web/page_calls.h"

#include <emscripten.h>

#include "engine/platform/frame_pump.h"

namespace web {

namespace {
engine::FramePump* gPump = nullptr;
}

void setPagePump(engine::FramePump* pump) {
    gPump = pump;
}

}  // namespace web

// Called by the page (web/page/game_loop.js) as Module._tidy_web_enter_background() and
// Module._tidy_web_enter_foreground(); each reports whether the game heard of it (a repeat is
// not passed on).
extern "C" {

EMSCRIPTEN_KEEPALIVE int tidy_web_enter_background() {
    return web::gPump && web::gPump->enterBackground() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int tidy_web_enter_foreground() {
    if (!web::gPump || !web::gPump->enterForeground()) return 0;
    web::gPump->restartClock();  // the time spent upright is not game time
    return 1;
}
}
