#include "engine/platform/sdl_platform.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/mixer_audio.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/pictures/png_file.h"
#include "engine/platform/gpu_pacer.h"
#include "engine/render/renderer.h"

namespace engine {

SdlPlatform::SdlPlatform(SDL_Window* window, std::unique_ptr<Renderer> renderer)
    : window_(window), renderer_(std::move(renderer)) {
    Renderer::setCurrent(renderer_.get());
    pacer_ = std::make_unique<GpuPacer>();
    readRefreshRate();
    lastFrameEnd_ = SDL_GetPerformanceCounter();
}

SdlPlatform::~SdlPlatform() {
    // The sound backend and the renderer go before the devices they use.
    Director& director = Director::instance();
    if (audio_ && director.audio().backend() == audio_) director.audio().setBackend(nullptr);
    // What SDL_Quit would close behind the mixer's back; SDL's wait for the sound device's last
    // buffers passes on a thread while the renderer and the window close.
    MixerAudio::beginClosingDevice();
    pacer_.reset();  // its fences belong to the renderer's context
    renderer_.reset();
    SDL_DestroyWindow(window_);
    MixerAudio::closeDevice();
    SDL_Quit();
}

void SdlPlatform::pollInput(PlatformInput& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event, input);
}

void SdlPlatform::handle(const SDL_Event& event, PlatformInput& input) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT || pressed_) break;
            pressed_ = true;
            lastPoint_ =
                Vec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            input.touchDown(lastPoint_);
            break;
        case SDL_MOUSEMOTION: {
            if (!pressed_) break;
            lastPoint_ =
                Vec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            const Size size = windowSize();
            // SDL keeps reporting a held button outside the window; the finger has left.
            if (lastPoint_.x < 0 || lastPoint_.y < 0 || lastPoint_.x >= size.width ||
                lastPoint_.y >= size.height) {
                pressed_ = false;
                input.touchCancel(lastPoint_);
            } else {
                input.touchMove(lastPoint_);
            }
            break;
        }
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !pressed_) break;
            pressed_ = false;
            lastPoint_ =
                Vec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            input.touchUp(lastPoint_);
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_BACKSPACE ||
                event.key.keysym.sym == SDLK_AC_BACK)
                input.backKey();
            else if (event.key.keysym.sym == SDLK_F11)
                toggleFullScreen();
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            renderer_->forgetShownFrame();
            break;
        case SDL_WINDOWEVENT:
            // Uncovered, resized, shown again or moved to another display: what the window
            // showed may be gone, so the next frame is drawn whatever it shows.
            renderer_->forgetShownFrame();
            if (event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) readRefreshRate();
            switch (event.window.event) {
                case SDL_WINDOWEVENT_LEAVE:
                    if (pressed_) {
                        pressed_ = false;
                        input.touchCancel(lastPoint_);
                    }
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
                    // The canvas stays; it is stretched to the new window, as on a device.
                    if (View* view = Director::instance().view()) view->setFrameSize(windowSize());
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

// F11 switches between the window and the whole screen; the size change follows as an event.
void SdlPlatform::toggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        log("Cannot switch the full screen %s: %s", full ? "off" : "on", SDL_GetError());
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

void SdlPlatform::drawFrame() {
    if (!renderer_->drawChangedFrame()) {
        // Nothing new to show: the screen keeps the last frame, and the frame still takes as
        // long as a present would have made it wait.
        waitForRefresh();
        return;
    }
    ++presentedFrames_;
    SDL_RenderPresent(renderer_->sdl());
    // Headless nothing else waits for the GPU; in a window the swap usually has already.
    pacer_->framePresented();
    lastFrameEnd_ = SDL_GetPerformanceCounter();
}

void SdlPlatform::waitForRefresh() {
#ifndef __EMSCRIPTEN__  // the browser calls each frame at its refresh; waiting would only block
    if (refreshTicks_ == 0) return;  // no display to wait for (headless)
    const Uint64 due = lastFrameEnd_ + refreshTicks_;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now < due)
        SDL_Delay(static_cast<Uint32>((due - now) * 1000 / SDL_GetPerformanceFrequency()));
    lastFrameEnd_ = std::max(due, SDL_GetPerformanceCounter());
#endif
}

void SdlPlatform::readRefreshRate() {
    refreshTicks_ = 0;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_->sdl(), &info) != 0 ||
        !(info.flags & SDL_RENDERER_PRESENTVSYNC))
        return;  // presents do not wait for the display, so neither does an unchanged frame
    SDL_DisplayMode mode{};
    const int hz = SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0
                       ? mode.refresh_rate
                       : 60;
    refreshTicks_ = SDL_GetPerformanceFrequency() / static_cast<Uint64>(hz);
}

bool SdlPlatform::saveScreenshot(const std::string& path) {
    // The window's buffer is undefined after a present, so the frame is drawn again; nothing
    // has moved since the last drawFrame. The shot shows every picture asked for.
    renderer_->finishPictures(Director::instance().textures());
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
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return Size(static_cast<float>(w), static_cast<float>(h));
}

int SdlPlatform::unfinishedFrames() const {
    return pacer_->unfinishedFrames();
}

int SdlPlatform::lastDrawCalls() const {
    return renderer_->lastDrawCalls();
}

}  // namespace engine
