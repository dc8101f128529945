// Window events turned into the platform's input calls: the mouse as the finger, keys, focus.
#include <vector>

#include "engine/platform/sdl_platform.h"
#include "pushed_events.h"
#include "recorded_input.h"
#include "render_fixture.h"

using namespace engine;

namespace {

void pushKeyUp(SDL_Keycode key, Uint32 type = SDL_KEYUP) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}
void pushWindow(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
}

class PlatformInputTest : public RenderTest {
protected:
    std::vector<std::string> poll() {
        RecordedInput r;
        platform_->pollInput(r);
        return r.calls;
    }
    void SetUp() override {
        RenderTest::SetUp();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
};

using Calls = std::vector<std::string>;

TEST_F(PlatformInputTest, LeftButtonIsTheFinger) {
    pushMouse(SDL_MOUSEMOTION, 5, 5);  // hovering is not touching
    pushMouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    pushMouse(SDL_MOUSEBUTTONDOWN, 11, 21, SDL_BUTTON_RIGHT);
    pushMouse(SDL_MOUSEMOTION, 30, 40);
    pushMouse(SDL_MOUSEBUTTONUP, 31, 41);
    pushMouse(SDL_MOUSEMOTION, 50, 60);
    EXPECT_EQ(poll(), (Calls{"down 10,20", "move 30,40", "up 31,41"}));
}

TEST_F(PlatformInputTest, LeavingTheWindowWhilePressedCancelsTheTouch) {
    pushMouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    pushMouse(SDL_MOUSEMOTION, -3, 40);
    pushMouse(SDL_MOUSEMOTION, 30, 40);
    pushMouse(SDL_MOUSEBUTTONUP, 30, 40);
    pushMouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    pushWindow(SDL_WINDOWEVENT_LEAVE);
    EXPECT_EQ(poll(), (Calls{"down 10,20", "cancel -3,40", "down 100,100", "cancel 100,100"}));
}

TEST_F(PlatformInputTest, EscapeAndBackspaceAreTheBackKeyOnRelease) {
    pushKeyUp(SDLK_ESCAPE, SDL_KEYDOWN);
    pushKeyUp(SDLK_ESCAPE);
    pushKeyUp(SDLK_BACKSPACE);
    pushKeyUp(SDLK_a);
    EXPECT_EQ(poll(), (Calls{"back", "back"}));
}

TEST_F(PlatformInputTest, FocusChangesAreReportedOnceAndCloseQuits) {
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(poll(), (Calls{"focusLost", "focusGained", "quit"}));
}

SDL_Window* gameWindow() {
    return SDL_RenderGetWindow(Renderer::current()->sdl());
}

// A resized window keeps a game area of the shape it opened with (4:3 here), the largest that
// fits, centred; the canvas stays and is stretched to the area.
TEST_F(PlatformInputTest, AResizedWindowKeepsTheGameAreaAtItsShape) {
    SDL_SetWindowSize(gameWindow(), 2048, 600);
    EXPECT_TRUE(poll().empty());
    EXPECT_EQ(director().windowSize(), Size(800, 600));
    EXPECT_EQ(director().canvasSize(), Size(1024, 768));
    EXPECT_EQ(director().viewToCanvas({800, 0}), Vec2(1024, 768));
    EXPECT_EQ(director().viewToCanvas({400, 300}), Vec2(512, 384));
    pushMouse(SDL_MOUSEBUTTONDOWN, 624 + 400, 300);  // the area starts 624 pixels in
    pushMouse(SDL_MOUSEBUTTONUP, 624 + 400, 300);
    pushMouse(SDL_MOUSEBUTTONDOWN, 600, 300);  // on the bar: nothing
    EXPECT_EQ(poll(), (Calls{"down 400,300", "up 400,300"}));
    SDL_SetWindowSize(gameWindow(), 10, 10);  // never shrunk to nothing
    poll();
    EXPECT_EQ(director().windowSize(), Size(256, 192));
    SDL_SetWindowSize(gameWindow(), kWidth, kHeight);
    poll();
    EXPECT_EQ(director().windowSize(), Size(kWidth, kHeight));
}

// The offscreen driver has no window manager: the window itself covers the screen, and comes
// back to its size (tests/desktop/window_test.cpp looks at the picture, also under X).
TEST_F(PlatformInputTest, F11SwitchesFullScreenOnAndOff) {
    auto& sdl = static_cast<SdlPlatform&>(*platform_);
    SDL_Rect screen{};
    SDL_GetDisplayBounds(0, &screen);
    pushKeyUp(SDLK_F11);
    EXPECT_TRUE(poll().empty());  // not the game's key
    EXPECT_TRUE(sdl.isFullScreen());
    int w = 0, h = 0;
    SDL_GetWindowSize(gameWindow(), &w, &h);
    EXPECT_EQ(Size(w, h), Size(screen.w, screen.h));
    pushKeyUp(SDLK_F11);
    poll();
    EXPECT_FALSE(sdl.isFullScreen());
    EXPECT_EQ(director().windowSize(), Size(kWidth, kHeight));
}

}  // namespace
