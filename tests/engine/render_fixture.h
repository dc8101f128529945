// A headless window shared by a suite's tests, pictures made on the spot, and pixel probes.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/view.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/services/file_locator.h"
#include "engine_fixture.h"
#include "headless_window.h"
#include "tests/support/fresh_engine.h"

struct Rgba {
    int r, g, b, a;
};

// Colours come through the GPU rounded, so probes allow a little.
inline bool within(Rgba got, Rgba want, int slack) {
    return std::abs(got.r - want.r) <= slack && std::abs(got.g - want.g) <= slack &&
           std::abs(got.b - want.b) <= slack && std::abs(got.a - want.a) <= slack;
}
inline bool looksLike(Rgba got, Rgba want) {
    return within(got, want, 3);
}
inline std::ostream& operator<<(std::ostream& o, Rgba c) {
    return o << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

inline Rgba pixelAt(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Fills a w x h picture; paint may colour each pixel (x right, y down).
template <class Paint>
void writePicture(const std::filesystem::path& file, int w, int h, Paint paint) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba c = paint(x, y);
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = static_cast<uint8_t>(c.r), p[1] = static_cast<uint8_t>(c.g);
            p[2] = static_cast<uint8_t>(c.b), p[3] = static_cast<uint8_t>(c.a);
        }
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
}

class RenderTest : public EngineTest {
protected:
    static constexpr int kWidth = 1024, kHeight = 768;

    static void SetUpTestSuite() {
        std::string error;
        engine::PlatformOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.headless = true;
        options.sound = false;
        platform_ = engine::Platform::open(engine::Director::instance(), options, error);
        ASSERT_TRUE(platform_) << error;
        folder_ =
            std::filesystem::temp_directory_path() / ("tidy_render_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    static void TearDownTestSuite() {
        support::resetEngine();  // textures go while their renderer exists
        platform_.reset();
        std::filesystem::remove_all(folder_);
    }
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(platform_);
        director().setView(engine::View::create("gameView", {kWidth, kHeight}));
        director().files().addSearchPath(folder_.string());
        writePicture(folder_ / "white.png", 64, 64, [](int, int) {
            return Rgba{255, 255, 255, 255};
        });
    }

    engine::Renderer& renderer() { return *engine::Renderer::current(); }

    // Draws the director's frame, every picture asked for loaded, and reads it back; the caller
    // probes canvas points.
    void drawFrame() {
        renderer().finishPictures();
        renderer().drawFrame();
        frame_.reset(renderer().readPixels(kWidth, kHeight));
        ASSERT_TRUE(frame_);
    }
    // The frame's colour at a canvas point (origin bottom left, one point one pixel).
    Rgba at(float x, float y) {
        return pixelAt(frame_.get(), static_cast<int>(x), kHeight - 1 - static_cast<int>(y));
    }

    static inline std::unique_ptr<engine::Platform> platform_;
    static inline std::filesystem::path folder_;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> frame_{nullptr, SDL_FreeSurface};
};
