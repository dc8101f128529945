#include "engine/render/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/director/director.h"
#include "engine/pictures/page_uploader.h"
#include "engine/pictures/picture_cache.h"

namespace engine {

// The draw list's vertices go to SDL as they are.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {

Renderer* gCurrent = nullptr;
uint64_t gNextId = 1;
std::vector<uint64_t> gAlive;  // ids of the renderers that exist

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl, PictureCache& pictures, const Director& scenes)
    : sdl_(sdl),
      pictures_(pictures),
      scenes_(scenes),
      id_(gNextId++),
      pages_(std::make_unique<PageUploader>(sdl)) {
    gAlive.push_back(id_);
    // Pages made once the driver is warmed up are warmed up as they are made.
    pages_->onPageMade([this](SDL_Texture* page) {
        if (warmedUp_) drawBlankQuads(page, 2, 1);
    });
    // Pictures and vertex colours are premultiplied by alpha.
    normalBlend_ = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    additiveBlend_ = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Vertices of colour 0 add nothing under either blend mode: these quads leave every pixel as it
// was, wherever they are drawn.
void Renderer::drawBlankQuads(SDL_Texture* texture, int calls, size_t quadsPerCall) {
    const SDL_Vertex corners[4] = {
        {{0, 0}, {0, 0, 0, 0}, {0, 0}},
        {{1, 0}, {0, 0, 0, 0}, {1, 0}},
        {{0, 1}, {0, 0, 0, 0}, {0, 1}},
        {{1, 1}, {0, 0, 0, 0}, {1, 1}},
    };
    std::vector<int> indices;
    indices.reserve(quadsPerCall * 6);
    for (size_t q = 0; q < quadsPerCall; ++q)
        for (int k : {0, 1, 2, 2, 1, 3}) indices.push_back(k);
    for (int i = 0; i < calls; ++i) {
        setBlend(texture, i % 2 ? BlendMode::Additive : BlendMode::Normal);
        SDL_RenderGeometry(sdl_, texture, corners, 4, indices.data(),
                           static_cast<int>(indices.size()));
    }
}

Renderer::~Renderer() {
    if (gCurrent == this) gCurrent = nullptr;
    pages_.reset();  // SDL frees the textures with the renderer
    gAlive.erase(std::remove(gAlive.begin(), gAlive.end(), id_), gAlive.end());
    if (sdl_) SDL_DestroyRenderer(sdl_);
}

Renderer* Renderer::current() {
    return gCurrent;
}
void Renderer::setCurrent(Renderer* renderer) {
    gCurrent = renderer;
}
bool Renderer::isAlive(uint64_t id) {
    return std::find(gAlive.begin(), gAlive.end(), id) != gAlive.end();
}

const Atlas& Renderer::atlas() const {
    return pages_->atlas();
}

bool Renderer::finishPictures() {
    return pages_->finish(pictures_);
}

void Renderer::drawFrame() {
    FrameSetting setting;
    collectFrame(setting);
    drawCollected(setting);
}

bool Renderer::drawChangedFrame() {
    FrameSetting setting;
    const bool picturesArrived = collectFrame(setting);
    if (shownValid_ && !picturesArrived && setting == shownSetting_ && list_.drawsAs(shown_))
        return false;
    drawCollected(setting);
    std::swap(list_, shown_);  // both keep their memory
    shownSetting_ = setting;
    shownValid_ = true;
    return true;
}

void Renderer::warmUpGpu() {
    pages_->addSparePage();
    // One call as large as the largest frame, and more calls than a frame makes.
    drawBlankQuads(nullptr, 1, DrawList::kQuadsAhead);
    drawBlankQuads(nullptr, 32, 1);
    for (const Ref<Page>& page : atlas().pages())
        if (SDL_Texture* texture = pages_->pageTexture(*page)) drawBlankQuads(texture, 2, 1);
    warmedUp_ = true;
}

bool Renderer::remakeDevice() {
    SDL_Window* window = SDL_RenderGetWindow(sdl_);
    SDL_RendererInfo info{};
    const Uint32 flags = SDL_GetRendererInfo(sdl_, &info) == 0
                             ? info.flags & (SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                             SDL_RENDERER_TARGETTEXTURE)
                             : SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    pages_->deviceLost();
    SDL_DestroyRenderer(sdl_);
    // Render textures of the lost renderer see that it is gone.
    gAlive.erase(std::remove(gAlive.begin(), gAlive.end(), id_), gAlive.end());
    id_ = gNextId++;
    gAlive.push_back(id_);
    sdl_ = window ? SDL_CreateRenderer(window, -1, flags) : nullptr;
    if (!sdl_) return false;
    shownValid_ = false;
    drewFirstFrame_ = false;
    warmedUp_ = false;
    pages_->deviceRemade(sdl_);
    return true;
}

bool Renderer::collectFrame(FrameSetting& setting) {
    bool arrived = false;
    // Only the first frame waits, for what it draws; later pictures arrive in slices.
    if (!drewFirstFrame_) {
        arrived = finishPictures();
        drewFirstFrame_ = true;
    } else {
        arrived = pages_->upload(pictures_, PageUploader::kBytesPerFrame);
    }
    pages_->releaseUnusedGpu();
    outputSize(setting.width, setting.height);
    const float blackness = std::clamp(scenes_.fadeBlackness(), 0.0f, 1.0f);
    setting.fade = static_cast<uint8_t>(blackness * 255 + 0.5f);
    collectScene(setting);
    // A picture the scene shows that is not on its page yet (declared too late, or not at all)
    // is waited for, so that no frame shows a sprite without its picture.
    if (list_.waitingPictures() > 0) {
        ++framesThatWaited_;
        arrived = finishPictures() || arrived;
        collectScene(setting);
    }
    return arrived;
}

void Renderer::collectScene(const FrameSetting& setting) {
    if (const Scene* scene = scenes_.sceneToDraw())
        collectDrawList(*scene, list_, scenes_.canvasSize(), setting.width, setting.height);
    else
        list_.clear();
}

void Renderer::drawCollected(const FrameSetting& setting) {
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    lastDrawCalls_ = drawList(list_);
    if (setting.fade > 0) {
        drawFade(setting.fade, setting.width, setting.height);
        ++lastDrawCalls_;
    }
}

int Renderer::drawTree(const Node& root, Size canvas, int outputWidth, int outputHeight) {
    collectDrawList(root, list_, canvas, outputWidth, outputHeight);
    return drawList(list_);
}

int Renderer::drawList(const DrawList& list) {
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
    const int vertexCount = static_cast<int>(list.vertices().size());
    const int* indices = list.indices().data();
    int calls = 0;
    for (const DrawBatch& batch : list.batches()) {
        SDL_Texture* texture = nullptr;
        if (batch.picture) {
            if (!batch.picture->isDrawable()) continue;  // still loading, or failed
            texture = pages_->gpuTexture(*batch.picture);
            if (!texture) continue;  // could not be uploaded; already logged
        }
        setBlend(texture, batch.blend);
        SDL_RenderGeometry(sdl_, texture, vertices, vertexCount, indices + batch.firstIndex,
                           batch.indexCount);
        ++calls;
    }
    return calls;
}

void Renderer::drawFade(uint8_t opacity, int w, int h) {
    const SDL_Color black{0, 0, 0, opacity};  // premultiplied: black stays black at any alpha
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const SDL_Vertex quad[4] = {{{0, 0}, black, {0, 0}},
                                {{fw, 0}, black, {0, 0}},
                                {{0, fh}, black, {0, 0}},
                                {{fw, fh}, black, {0, 0}}};
    const int indices[6] = {0, 1, 2, 2, 1, 3};
    setBlend(nullptr, BlendMode::Normal);
    SDL_RenderGeometry(sdl_, nullptr, quad, 4, indices, 6);
}

void Renderer::setBlend(SDL_Texture* texture, BlendMode blend) {
    const auto mode =
        static_cast<SDL_BlendMode>(blend == BlendMode::Additive ? additiveBlend_ : normalBlend_);
    if (texture)
        SDL_SetTextureBlendMode(texture, mode);
    else
        SDL_SetRenderDrawBlendMode(sdl_, mode);
}

void Renderer::outputSize(int& width, int& height) const {
    SDL_Rect viewport{};
    SDL_RenderGetViewport(sdl_, &viewport);
    width = viewport.w;
    height = viewport.h;
}

SDL_Surface* Renderer::readPixels(int w, int h) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        log("Cannot read the frame: %s", SDL_GetError());
        return nullptr;
    }
    if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
        log("Cannot read the frame: %s", SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

}  // namespace engine
