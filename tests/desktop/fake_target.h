// A script target that writes down what reached it and in which frame, as text.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "desktop/script_target.h"

// Turns each call into one line of text in events, in order of arrival, so a test can compare the
// whole run with a list of strings.
class FakeTarget : public desktop::ScriptTarget {
public:
    // Set from outside; nothing here advances it.
    int frame = 0;
    std::vector<std::string> events;

    void down(engine::Vec2 p) override { add("down", p); }
    void move(engine::Vec2 p) override { add("move", p); }
    void up(engine::Vec2 p) override { add("up", p); }
    void cancel(engine::Vec2 p) override { add("cancel", p); }
    void backKey() override { add("back"); }
    void background() override { add("background"); }
    void foreground() override { add("foreground"); }
    void host(desktop::HostCallback c, bool r) override {
        // Any callback other than ScaleMyView is written as "video".
        add(std::string(c == desktop::HostCallback::ScaleMyView ? "scale" : "video") +
            (r ? " true" : " false"));
    }
    void shot(const std::string& file) override { add("shot " + file); }

private:
    void add(const std::string& what) { events.push_back(std::to_string(frame) + " " + what); }
    void add(const std::string& what, engine::Vec2 p) {
        char buf[64];
        // %g drops trailing zeros: down at (10, 20.5) in frame 3 becomes "3 down 10 20.5".
        std::snprintf(buf, sizeof buf, " %g %g", p.x, p.y);
        add(what + buf);
    }
};
