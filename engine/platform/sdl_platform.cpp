#include "engine/platform/sdl_platform.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/sound_device.h"
#include "engine/core/log.h"
#include "engine/director/director.h"
#include "engine/pictures/png_file.h"
#include "engine/platform/gpu_pacer.h"
#include "engine/render/renderer.h"

namespace engine {

SdlPlatform::SdlPlatform(Director& director, SDL_Window* window, std::unique_ptr<Renderer> renderer,
                         Size shape, bool holdToClock)
    : director_(director),
      window_(window),
      shape_(shape),
      renderer_(std::move(renderer)),
      holdToClock_(holdToClock) {
    Renderer::setCurrent(renderer_.get());
    fitArea();
    readRefreshRate();
    // Made now, used whenever the display does not pace the presents: fences keep the GPU at
    // most two frames behind.
    pacer_ = std::make_unique<GpuPacer>();
    lastFrameEnd_ = SDL_GetPerformanceCounter();
}

SdlPlatform::~SdlPlatform() {
    // The sound backend and the renderer go before the devices they use. Dropping the sound
    // device begins its closing, and SDL's wait for its last buffers passes on the job pool
    // while the renderer and the window close; it has ended before SDL quits.
    Director& director = director_;
    if (audio_ && director.audio().backend() == audio_) director.audio().setBackend(nullptr);
    pacer_.reset();  // its fences belong to the renderer's context
    renderer_.reset();
    SDL_DestroyWindow(window_);
    SoundDevice::finishClosing(director.jobs());
    SDL_Quit();
}

void SdlPlatform::pollInput(PlatformInput& input) {
    SDL_Event event;
    // Without a renderer (the GPU's context was lost for good) only the end is left.
    while (renderer_ && SDL_PollEvent(&event)) handle(event, input);
}

void SdlPlatform::handle(const SDL_Event& event, PlatformInput& input) {
    if (handlePointer(event, input)) return;
    switch (event.type) {
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_BACKSPACE ||
                event.key.keysym.sym == SDLK_AC_BACK)
                input.backKey();
            else if (event.key.keysym.sym == SDLK_F11)
                toggleFullScreen();
            break;
        case SDL_RENDER_TARGETS_RESET:
            renderer_->forgetShownFrame();
            break;
        case SDL_RENDER_DEVICE_RESET:
            remakeRenderer(input);
            break;
        case SDL_APP_LOWMEMORY:
            dropUnneededPictures();
            break;
        case SDL_WINDOWEVENT:
            // Uncovered, resized, shown again or moved to another display: what the window
            // showed may be gone, so the next frame is drawn whatever it shows.
            renderer_->forgetShownFrame();
            if (event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) readRefreshRate();
            switch (event.window.event) {
                case SDL_WINDOWEVENT_LEAVE:
                    pointerLeft(kMouse, input);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    setForeground(false, input);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    setForeground(true, input);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    fitArea();
                    break;
                default:
                    break;
            }
            break;
        case SDL_QUIT:
            input.quit();
            break;
        default:
            break;
    }
}

// Minimising also takes the focus away: the game hears of each change once.
void SdlPlatform::setForeground(bool on, PlatformInput& input) {
    if (on == foreground_) return;
    foreground_ = on;
    if (on)
        input.focusGained();
    else
        input.focusLost();
}

// All of the frame's pacing. A present that waits for the display paces the frame, and a frame
// that presents nothing waits as long. A present that does not (headless, or a driver that
// says vsync and returns at once) leaves it to the fences, which keep at most two frames in
// flight, and to the clock, which holds the frame to the display's rate (or 1/60 s).
void SdlPlatform::drawFrame() {
    if (!renderer_) return;
    // The frame after the first one on screen warms up what the first left alone.
    if (presentedFrames_ > 0 && !renderer_->warmedUp()) renderer_->warmUpGpu();
    if (!renderer_->drawChangedFrame()) {
        waitForRefresh();
        presents_.notPresented();
        return;
    }
    ++presentedFrames_;
    SDL_RenderPresent(renderer_->sdl());
    const bool presentPaced = presents_.presentsWait();
    presents_.presented(SDL_GetPerformanceCounter());
    if (presentPaced) {
        lastFrameEnd_ = SDL_GetPerformanceCounter();  // the present waited for the display
        return;
    }
    pacer_->framePresented();
    if (presents_.probing())
        lastFrameEnd_ = SDL_GetPerformanceCounter();  // the next present alone paces it
    else
        waitForRefresh();
}

void SdlPlatform::waitForRefresh() {
#ifndef __EMSCRIPTEN__  // the browser calls each frame at its refresh; waiting would only block
    if (refreshTicks_ == 0) return;  // nothing to wait for: headless, as fast as the GPU allows
    const Uint64 due = lastFrameEnd_ + refreshTicks_;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now < due)
        SDL_Delay(static_cast<Uint32>((due - now) * 1000 / SDL_GetPerformanceFrequency()));
    lastFrameEnd_ = std::max(due, SDL_GetPerformanceCounter());
#endif
}

void SdlPlatform::readRefreshRate() {
    SDL_RendererInfo info{};
    vsync_ = SDL_GetRendererInfo(renderer_->sdl(), &info) == 0 &&
             (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    int hz = 0;
    if (vsync_) {
        SDL_DisplayMode mode{};
        hz = SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0
                 ? mode.refresh_rate
                 : kClockRate;
    } else if (holdToClock_) {
        hz = kClockRate;
    }
    refreshTicks_ = hz ? SDL_GetPerformanceFrequency() / static_cast<Uint64>(hz) : 0;
    presents_.reset(vsync_, refreshTicks_);
}

bool SdlPlatform::saveScreenshot(const std::string& path) {
    // The window's buffer is undefined after a present, so the frame is drawn again; nothing
    // has moved since the last drawFrame. The shot shows every picture asked for.
    if (!renderer_) return false;
    renderer_->finishPictures();
    renderer_->drawFrame();
    int w = 0, h = 0;
    renderer_->outputSize(w, h);
    SDL_Surface* pixels = renderer_->readPixels(w, h);
    if (!pixels) return false;
    std::string error;
    const bool saved = savePngAtomically(pixels, path, false, error);
    SDL_FreeSurface(pixels);
    if (!saved) log("Cannot save the screenshot \"%s\": %s", path.c_str(), error.c_str());
    return saved;
}

Size SdlPlatform::windowSize() const {
    return area_.size();
}

// The canvas stays and is stretched to the area, as on a device; SDL has just reset the
// viewport to the whole window, and the clear before each frame paints the bars. The area is
// in the drawing's pixels, which a high-density window has more of than window points.
void SdlPlatform::fitArea() {
    int w = 0, h = 0, pixelsW = 0, pixelsH = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (SDL_GetRendererOutputSize(renderer_->sdl(), &pixelsW, &pixelsH) != 0 || pixelsW <= 0 ||
        pixelsH <= 0 || w <= 0 || h <= 0) {
        pixelsW = w;
        pixelsH = h;
    }
    pixelsPerPoint_ = w > 0 && h > 0 ? Vec2(static_cast<float>(pixelsW) / static_cast<float>(w),
                                            static_cast<float>(pixelsH) / static_cast<float>(h))
                                     : Vec2(1, 1);
    area_ = fitGameArea(pixelsW, pixelsH, static_cast<int>(shape_.width),
                        static_cast<int>(shape_.height));
    const SDL_Rect viewport{area_.x, area_.y, area_.width, area_.height};
    if (SDL_RenderSetViewport(renderer_->sdl(), &viewport) != 0)
        log("Cannot fit the game to the window: %s", SDL_GetError());
    renderer_->forgetShownFrame();
    if (View* view = director_.view()) view->setFrameSize(area_.size());
}

Vec2 SdlPlatform::windowPixel(float windowX, float windowY) const {
    return Vec2(windowX * pixelsPerPoint_.x, windowY * pixelsPerPoint_.y);
}

bool SdlPlatform::inArea(float windowX, float windowY) const {
    return area_.contains(windowPixel(windowX, windowY));
}

Vec2 SdlPlatform::areaPoint(float windowX, float windowY) const {
    return area_.toArea(windowPixel(windowX, windowY));
}

int SdlPlatform::unfinishedFrames() const {
    return pacer_ ? pacer_->unfinishedFrames() : 0;
}

int SdlPlatform::lastDrawCalls() const {
    return renderer_ ? renderer_->lastDrawCalls() : 0;
}

}  // namespace engine
