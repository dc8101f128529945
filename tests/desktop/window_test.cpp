// A real window (not headless) on whatever display the test is given: SDL's offscreen driver,
// or an X server with no window manager (Xvfb), where full screen, resizing and the mouse must
// behave the same. The window opens at the game's 5:3 shape, as the runner's default.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/view.h"
#include "engine/director/director.h"
#include "engine/platform/frame_pump.h"
#include "engine/platform/game_area.h"
#include "engine/platform/sdl_platform.h"
#include "engine/render/renderer.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "pushed_events.h"
#include "recorded_input.h"
#include "tests/support/fresh_engine.h"

using namespace engine;

namespace {

constexpr int kWidth = 1280, kHeight = 768;

struct Pixel {
    int r, g, b;
    bool operator==(const Pixel&) const = default;
};
std::ostream& operator<<(std::ostream& o, Pixel p) {
    return o << "(" << p.r << "," << p.g << "," << p.b << ")";
}
constexpr Pixel kWhite{255, 255, 255}, kBlack{0, 0, 0};

class WindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setConsoleLog(false);
        PlatformOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.sound = false;
        std::string error;
        platform_ = Platform::open(engine::Director::instance(), options, error);
        ASSERT_TRUE(platform_) << error;
    }
    static void TearDownTestSuite() {
        support::resetEngine();
        platform_.reset();
    }
    void SetUp() override {
        ASSERT_TRUE(platform_);
        Director& director = Director::instance();
        support::resetEngine();
        director.setView(View::create("gameView", platform().windowSize()));
        // The whole canvas white: wherever the game's area is, it shows, and the rest is black.
        director.runWithScene(Scene::create(engine::Director::instance().timeline(),
                                            engine::Director::instance().canvasSize()));
        director.runningScene()->addChild(ColorLayer::create(
            engine::Director::instance().timeline(), {255, 255, 255}, 255, {1024, 768}));
    }
    void TearDown() override {
        setFullScreen(false);
        SDL_SetWindowSize(window(), kWidth, kHeight);
        settle([&] { return windowIs(kWidth, kHeight); });
        support::resetEngine();
    }

    static SdlPlatform& platform() { return static_cast<SdlPlatform&>(*platform_); }
    static SDL_Window* window() { return SDL_RenderGetWindow(Renderer::current()->sdl()); }
    static bool fullScreen() { return platform().isFullScreen(); }
    static bool windowIs(int w, int h) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window(), &ww, &wh);
        return ww == w && wh == h;
    }
    static std::string windowSizeNow() {
        int w = 0, h = 0;
        SDL_GetWindowSize(window(), &w, &h);
        int x = 0, y = 0;
        SDL_GetWindowPosition(window(), &x, &y);
        return std::to_string(w) + "x" + std::to_string(h) + "+" + std::to_string(x) + "+" +
               std::to_string(y) + (fullScreen() ? " full screen" : "");
    }
    static SDL_Rect desktop() {
        SDL_Rect bounds{};
        SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window()), &bounds);
        return bounds;
    }

    // Delivers window events until done holds: an X server answers a resize or a full-screen
    // request a little later. What the game's input saw on the way is kept.
    bool settle(const std::function<bool()>& done) {
        for (int i = 0; i < 300; ++i) {
            platform_->pollInput(input_);
            if (done()) {
                platform_->pollInput(input_);  // the events that followed the change
                return true;
            }
            SDL_Delay(10);
        }
        return false;
    }
    void pressF11() {
        SDL_Event e{};
        e.type = SDL_KEYUP;
        e.key.keysym.sym = SDLK_F11;
        e.key.windowID = SDL_GetWindowID(window());
        SDL_PushEvent(&e);
    }
    void setFullScreen(bool on) {
        if (fullScreen() == on) return;
        pressF11();
        const SDL_Rect d = desktop();
        settle([&] { return fullScreen() == on && (!on || windowIs(d.w, d.h)); });
    }

    // Frames as the game's loop runs them: events, then a frame presented if it shows
    // something new.
    void runFrames(int n) {
        for (int i = 0; i < n; ++i) {
            platform_->pollInput(input_);
            platform_->drawFrame();
        }
    }

    // What the player sees of the window, in window pixels: under Xvfb the X screen itself (its
    // frame buffer file, named by TIDY_TEST_X_SCREEN), after the frames the loop presented;
    // elsewhere the frame read back from the renderer, which SDL's offscreen driver keeps at
    // the size the window opened with, so there only that size can be looked at.
    using Picture = std::function<Pixel(int x, int y)>;
    std::optional<Picture> shownPicture() {
        runFrames(8);
        if (const char* screen = std::getenv("TIDY_TEST_X_SCREEN")) {
            std::ifstream in(screen, std::ios::binary);
            screen_.assign(std::istreambuf_iterator<char>(in), {});
            auto field = [&](int i) {  // the header's 32-bit fields, most significant byte first
                const auto* p = screen_.data() + i * 4;
                return int(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 |
                           p[3]);
            };
            EXPECT_GT(screen_.size(), 100u) << "no X screen in " << screen;
            if (screen_.size() <= 100) return std::nullopt;
            EXPECT_EQ(field(11), 32) << "bits per pixel";
            const size_t first = size_t(field(0)) + size_t(field(19)) * 12;
            const size_t line = size_t(field(12));
            int wx = 0, wy = 0;
            SDL_GetWindowPosition(window(), &wx, &wy);
            return Picture([this, first, line, wx, wy](int x, int y) {
                const uint8_t* p = screen_.data() + first + size_t(wy + y) * line + (wx + x) * 4;
                return Pixel{p[2], p[1], p[0]};  // 0x00RRGGBB, least significant byte first
            });
        }
        if (!windowIs(kWidth, kHeight)) return std::nullopt;
        Renderer::current()->drawFrame();
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(Renderer::current()->sdl(), &w, &h);
        readBack_.assign(static_cast<size_t>(w) * h * 4, 0);
        EXPECT_EQ(SDL_RenderReadPixels(Renderer::current()->sdl(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                       readBack_.data(), w * 4),
                  0)
            << SDL_GetError();
        return Picture([this, w](int x, int y) {
            const uint8_t* p = readBack_.data() + (size_t(y) * w + x) * 4;
            return Pixel{p[0], p[1], p[2]};
        });
    }

    // The window shows the white canvas exactly on the game's area and black elsewhere: a
    // picture cut short, drawn for another size or off its place shows at an edge.
    void expectPictureOnTheArea(const char* when) {
        const std::optional<Picture> at = shownPicture();
        if (!at) return;  // nothing to look at on this driver (see shownPicture)
        const GameArea a = platform().gameArea();
        const int midX = a.x + a.width / 2, midY = a.y + a.height / 2;
        struct Probe {
            const char* what;
            int x, y;
            Pixel want;
        };
        std::vector<Probe> probes = {
            {"the area's centre", midX, midY, kWhite},
            {"its left edge", a.x, midY, kWhite},
            {"its right edge", a.x + a.width - 1, midY, kWhite},
            {"its top edge", midX, a.y, kWhite},
            {"its bottom edge", midX, a.y + a.height - 1, kWhite},
        };
        if (a.x > 0) {
            probes.push_back({"the left bar", a.x - 1, midY, kBlack});
            probes.push_back({"the right bar", a.x + a.width, midY, kBlack});
        }
        if (a.y > 0) {
            probes.push_back({"the top bar", midX, a.y - 1, kBlack});
            probes.push_back({"the bottom bar", midX, a.y + a.height, kBlack});
        }
        for (const Probe& p : probes)
            EXPECT_EQ((*at)(p.x, p.y), p.want) << when << ": " << p.what << " at " << p.x << ","
                                               << p.y << " of a " << windowSizeNow() << " window";
    }

    static inline std::unique_ptr<Platform> platform_;
    // Touches as the game sees them; the focus changes a window manager may cause are no input.
    RecordedInput input_{RecordedInput::Points::Canvas, RecordedInput::Focus::Ignored};
    std::vector<uint8_t> screen_, readBack_;
};

TEST_F(WindowTest, OpensAtTheGameShapeWithTheWholeWindowForTheGame) {
    EXPECT_TRUE(windowIs(kWidth, kHeight));
    EXPECT_EQ(platform().gameArea(), (GameArea{0, 0, kWidth, kHeight}));
    EXPECT_EQ(Director::instance().windowSize(), Size(kWidth, kHeight));
    expectPictureOnTheArea("as opened");
}

// F11 twice, two times over: on, the desktop's whole size with the game's 5:3 area centred in
// it; off, the window as it was.
TEST_F(WindowTest, F11TogglesFullScreenAndBackKeepingTheGameShape) {
    const SDL_Rect d = desktop();
    const GameArea full = fitGameArea(d.w, d.h, kWidth, kHeight);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        pressF11();
        ASSERT_TRUE(settle([&] { return fullScreen() && windowIs(d.w, d.h); }))
            << "full screen never reached " << d.w << "x" << d.h << ": " << windowSizeNow();
        EXPECT_EQ(platform().gameArea(), full);
        EXPECT_EQ(Director::instance().windowSize(), full.size());
        expectPictureOnTheArea("full screen");

        pressF11();
        ASSERT_TRUE(settle([&] { return !fullScreen() && windowIs(kWidth, kHeight); }))
            << "the window never came back to " << kWidth << "x" << kHeight << ": "
            << windowSizeNow();
        EXPECT_EQ(platform().gameArea(), (GameArea{0, 0, kWidth, kHeight}));
        EXPECT_EQ(Director::instance().windowSize(), Size(kWidth, kHeight));
        expectPictureOnTheArea("back in the window");
    }
    EXPECT_TRUE(input_.calls.empty()) << "F11 is not the game's key";
}

// A window made wider or higher than 5:3 keeps a 5:3 area centred; the mouse on it is the
// finger on the canvas, and on the bars it touches nothing.
TEST_F(WindowTest, AResizedWindowKeepsTheGameShapeAndMapsTheMouseOntoIt) {
    struct Case {
        int w, h;
        GameArea area;
        const char* lastPixel;  // the area's bottom-right pixel in canvas points
    };
    const Case cases[] = {
        {1600, 768, {160, 0, 1280, 768}, "1023,1"},   // wider: bars left and right
        {1280, 1000, {0, 116, 1280, 768}, "1023,1"},  // higher: bars above and below
        {640, 384, {0, 0, 640, 384}, "1022,2"},       // smaller, the same shape
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        SDL_SetWindowSize(window(), c.w, c.h);
        ASSERT_TRUE(settle([&] { return windowIs(c.w, c.h); }));
        EXPECT_EQ(platform().gameArea(), c.area);
        EXPECT_EQ(Director::instance().windowSize(), c.area.size());
        expectPictureOnTheArea("resized");

        input_.calls.clear();
        const int cx = c.area.x + c.area.width / 2, cy = c.area.y + c.area.height / 2;
        pushMouse(SDL_MOUSEBUTTONDOWN, c.area.x, c.area.y);  // the area's top-left pixel
        pushMouse(SDL_MOUSEMOTION, cx, cy);
        pushMouse(SDL_MOUSEBUTTONUP, cx, cy);
        pushMouse(SDL_MOUSEBUTTONDOWN, c.area.x + c.area.width - 1, c.area.y + c.area.height - 1);
        pushMouse(SDL_MOUSEMOTION, c.area.x + c.area.width, cy);  // onto a bar or out
        pushMouse(SDL_MOUSEBUTTONUP, c.area.x + c.area.width, cy);
        if (c.area.x > 0) pushMouse(SDL_MOUSEBUTTONDOWN, c.area.x - 1, cy);  // a bar: nothing
        if (c.area.y > 0) pushMouse(SDL_MOUSEBUTTONDOWN, cx, c.area.y - 1);
        platform_->pollInput(input_);
        EXPECT_EQ(input_.calls, (std::vector<std::string>{
                                    "down 0,768", "move 512,384", "up 512,384",
                                    std::string("down ") + c.lastPixel, "cancel 1024,384"}));
    }
}

// A window's frames are paced to the display's rate whether or not the presents wait: SDL's
// offscreen driver says its presents wait for the display and returns from them at once, so
// there the clock paces and at most two frames are ever in flight. Counted in frames against
// the game time the frame pump measured: 5 s of it hold about 5 s of the display's frames.
TEST_F(WindowTest, AWindowRunIsDrawnAtTheDisplayRateEvenWhenPresentsDoNotWait) {
    SDL_DisplayMode mode{};
    const int rate = SDL_GetWindowDisplayMode(window(), &mode) == 0 && mode.refresh_rate > 0
                         ? mode.refresh_rate
                         : 60;
    auto* white =
        static_cast<ColorLayer*>(Director::instance().runningScene()->children()[0].get());
    FramePump pump(Director::instance(), platform(), false);
    pump.restartClock();
    const long presentsBefore = platform().presentedFrames();
    int mostInFlight = 0;
    while (pump.clock() < 5.0) {
        ASSERT_TRUE(pump.takeInput(input_));
        // Every frame shows something new, so every frame is drawn and presented.
        white->setOpacity(pump.frames() % 2 ? 254 : 255);
        ASSERT_EQ(pump.advance(), FramePump::Frame::Drawn);
        mostInFlight = std::max(mostInFlight, platform().unfinishedFrames());
        ASSERT_LT(pump.frames(), 5u * 60 * 20) << "the frames are not paced at all";
    }
    const double framesPerSecond = static_cast<double>(pump.frames()) / pump.clock();
    EXPECT_EQ(platform().presentedFrames() - presentsBefore, static_cast<long>(pump.frames()));
    // Never faster than the display; a loaded machine may miss a frame now and then.
    EXPECT_LE(framesPerSecond, rate * 1.1);
    EXPECT_GE(framesPerSecond, rate * 0.5);
    EXPECT_LE(mostInFlight, 2);
    if (std::string(SDL_GetCurrentVideoDriver()) == "offscreen") {
        EXPECT_FALSE(platform().presentsWait()) << "offscreen presents return at once";
    }
}

}  // namespace
