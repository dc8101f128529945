// A touch screen's fingers as SDL delivers them, turned into the platform's one finger: the first
// finger down is followed until it lifts or is cancelled, every other finger is ignored, and a
// gesture the system cancels is a cancel, never a tap.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/platform/sdl_platform.h"
#include "recorded_input.h"
#include "render_fixture.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

// A touch screen as SDL 2.26.5 reports it (SDL_SendTouch and SDL_SendTouchMotion in
// src/events/SDL_touch.c): each finger's own events, and before them, for the first finger down
// only, a copy as the mouse (`which == SDL_TOUCH_MOUSEID`) that follows it until it lifts.
class TouchScreen {
public:
    void down(SDL_FingerID finger, int x, int y) {
        if (!copied_) {
            copied_ = true;
            copiedFinger_ = finger;
            mouse(SDL_MOUSEMOTION, x, y);
            mouse(SDL_MOUSEBUTTONDOWN, x, y);
        }
        push(SDL_FINGERDOWN, finger, x, y);
    }
    void move(SDL_FingerID finger, int x, int y) {
        if (copied_ && finger == copiedFinger_) mouse(SDL_MOUSEMOTION, x, y);
        push(SDL_FINGERMOTION, finger, x, y);
    }
    void up(SDL_FingerID finger, int x, int y) {
        if (copied_ && finger == copiedFinger_) {
            copied_ = false;
            mouse(SDL_MOUSEBUTTONUP, x, y);
        }
        push(SDL_FINGERUP, finger, x, y);
    }

private:
    static constexpr int kWidth = 1024, kHeight = 768;  // the test window's
    static void push(Uint32 type, SDL_FingerID finger, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger;
        e.tfinger.x = static_cast<float>(x) / kWidth;
        e.tfinger.y = static_cast<float>(y) / kHeight;
        SDL_PushEvent(&e);
    }
    static void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = SDL_TOUCH_MOUSEID;
            e.motion.x = x, e.motion.y = y;
        } else {
            e.button.which = SDL_TOUCH_MOUSEID;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x, e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    bool copied_ = false;
    SDL_FingerID copiedFinger_ = 0;
};

class TouchInputTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    Calls poll() {
        RecordedInput r;
        platform_->pollInput(r);
        return r.calls;
    }
    TouchScreen screen;
};

// A child rests a second finger on the tablet while the first holds a piece of trash: the
// second one's moves and lift reach nothing.
TEST_F(TouchInputTest, ASecondFingerNeitherMovesNorDropsWhatTheFirstHolds) {
    screen.down(7, 300, 200);  // A holds still
    screen.down(3, 600, 500);  // B goes to the bin and lifts there
    screen.move(3, 100, 700);
    screen.up(3, 100, 700);
    screen.move(7, 301, 200);
    screen.up(7, 301, 200);
    EXPECT_EQ(poll(), (Calls{"down 300,200", "move 301,200", "up 301,200"}));
}

TEST_F(TouchInputTest, OfTenFingersAtOnceOnlyTheFirstIsFollowed) {
    for (int f = 0; f < 10; ++f) screen.down(f + 20, 50 + 90 * f, 300);
    for (int f = 0; f < 10; ++f) screen.move(f + 20, 60 + 90 * f, 400);
    for (int f = 9; f >= 0; --f) screen.up(f + 20, 60 + 90 * f, 400);
    // Then another finger is the first: the next touch is followed as a new one.
    screen.down(25, 500, 100);
    screen.up(25, 500, 100);
    EXPECT_EQ(poll(),
              (Calls{"down 50,300", "move 60,400", "up 60,400", "down 500,100", "up 500,100"}));
}

// The followed finger may lift while another is still down; that one stays ignored, and a real
// mouse is one more pointer: it waits for the finger as a second finger does.
TEST_F(TouchInputTest, AFingerThatCameSecondStaysIgnoredAfterTheFirstLifts) {
    screen.down(1, 100, 100);
    screen.down(2, 200, 200);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 400, press.button.y = 400;
    SDL_PushEvent(&press);
    screen.up(1, 100, 100);
    screen.move(2, 250, 250);
    screen.up(2, 250, 250);
    EXPECT_EQ(poll(), (Calls{"down 100,100", "up 100,100"}));
}

// An edge swipe or a palm: Android cancels the gesture, and SDL's glue (SDLSurface.onTouch in
// SDL 2.26.5's SDLSurface.java) sends ACTION_CANCEL on as ACTION_UP for every finger. The
// activity says so first; the up that follows is then a cancel, so the button under the finger
// is not pressed. The next touch is a touch as any other.
TEST_F(TouchInputTest, AGestureTheSystemCancelledIsACancelNotATap) {
    screen.down(0, 300, 200);
    screen.down(1, 500, 200);
    SdlPlatform::pushSystemCancelledTouch();
    screen.up(0, 300, 200);
    screen.up(1, 500, 200);
    screen.down(0, 300, 200);
    screen.up(0, 300, 200);
    EXPECT_EQ(poll(), (Calls{"down 300,200", "cancel 300,200", "down 300,200", "up 300,200"}));
}

TEST_F(TouchInputTest, ACancelWithNoFingerDownLeavesTheNextTapATap) {
    SdlPlatform::pushSystemCancelledTouch();
    screen.down(4, 300, 200);
    screen.up(4, 300, 200);
    EXPECT_EQ(poll(), (Calls{"down 300,200", "up 300,200"}));
}

}  // namespace
