// The platform's input calls as lines ("down 10,20", "back", ...), for the tests that feed the
// SDL platform events and read what the game would have heard.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/platform.h"

struct RecordedInput : engine::PlatformInput {
    std::vector<std::string> calls;
    void note(const char* what, engine::Vec2 p) {
        calls.push_back(std::string(what) + " " + std::to_string(int(p.x)) + "," +
                        std::to_string(int(p.y)));
    }
    void touchDown(engine::Vec2 v) override { note("down", v); }
    void touchMove(engine::Vec2 v) override { note("move", v); }
    void touchUp(engine::Vec2 v) override { note("up", v); }
    void touchCancel(engine::Vec2 v) override { note("cancel", v); }
    void backKey() override { calls.push_back("back"); }
    void focusLost() override { calls.push_back("focusLost"); }
    void focusGained() override { calls.push_back("focusGained"); }
    void quit() override { calls.push_back("quit"); }
};
