// The platform's input calls as lines ("down 10,20", "back", ...), for the tests that feed the
// SDL platform events and read what the game would have heard. Touches are told in view pixels,
// as the platform gives them, or in canvas points, as the game sees them through the director's
// view; a window test on a real display may leave out the focus changes its window manager
// causes.
#pragma once

#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/platform/platform.h"

struct RecordedInput : engine::PlatformInput {
    enum class Points { View, Canvas };
    enum class Focus { Recorded, Ignored };

    RecordedInput() = default;
    RecordedInput(Points points, Focus focus) : points_(points), focus_(focus) {}

    std::vector<std::string> calls;

    void touchDown(engine::Vec2 v) override { note("down", v); }
    void touchMove(engine::Vec2 v) override { note("move", v); }
    void touchUp(engine::Vec2 v) override { note("up", v); }
    void touchCancel(engine::Vec2 v) override { note("cancel", v); }
    void backKey() override { calls.push_back("back"); }
    void focusLost() override { noteFocus("focusLost"); }
    void focusGained() override { noteFocus("focusGained"); }
    void quit() override { calls.push_back("quit"); }

private:
    void note(const char* what, engine::Vec2 view) {
        const engine::Vec2 p =
            points_ == Points::Canvas ? engine::Director::instance().viewToCanvas(view) : view;
        calls.push_back(std::string(what) + " " + std::to_string(int(p.x)) + "," +
                        std::to_string(int(p.y)));
    }
    void noteFocus(const char* what) {
        if (focus_ == Focus::Recorded) calls.push_back(what);
    }

    Points points_ = Points::View;
    Focus focus_ = Focus::Recorded;
};
