#include "engine/render/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/director/director.h"
#include "engine/pictures/atlas.h"
#include "engine/pictures/texture.h"
#include "engine/pictures/texture_cache.h"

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

// A shared page is sized for what waits for it, at most this (or the GPU's largest texture):
// every picture a screen and the next one use fits on one such page, so a frame binds one texture.
constexpr int kLargestPage = 4096;

int frameBorder(const Texture& picture) {
    return picture.border() > 0 ? picture.border() : TextureCache::kBorder;
}

long long framedArea(const Texture& picture) {
    const int b = frameBorder(picture);
    return 1LL * (picture.width() + 2 * b) * (picture.height() + 2 * b);
}

int largestTexture(SDL_Renderer* sdl) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdl, &info) != 0) return kLargestPage;
    const int side = std::min(info.max_texture_width, info.max_texture_height);
    return side > 0 ? side : kLargestPage;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl, TextureCache& pictures, const Director& scenes)
    : sdl_(sdl),
      pictures_(pictures),
      scenes_(scenes),
      id_(gNextId++),
      maxTexture_(largestTexture(sdl)),
      atlas_(std::make_unique<Atlas>(std::min(kLargestPage, maxTexture_))) {
    gAlive.push_back(id_);
    // A frame of play that takes new pictures makes no room for them.
    uploads_.reserve(512);
    uploadsTaken_.reserve(512);
    gpu_.reserve(64);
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
void Renderer::prepareDrawing(SDL_Texture* texture, int calls, size_t quadsPerCall) {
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
    gpu_.clear();  // SDL frees the textures with the renderer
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

void Renderer::drawFrame() {
    FrameSetting setting;
    prepareFrame(setting);
    drawPrepared(setting);
}

bool Renderer::drawChangedFrame() {
    FrameSetting setting;
    const bool picturesArrived = prepareFrame(setting);
    if (shownValid_ && !picturesArrived && setting == shownSetting_ && list_.drawsAs(shown_))
        return false;
    drawPrepared(setting);
    std::swap(list_, shown_);  // both keep their memory
    shownSetting_ = setting;
    shownValid_ = true;
    return true;
}

void Renderer::prepare() {
    // A renderer made again after a lost context may have its spare page already.
    const bool hasSpare =
        std::any_of(atlas_->pages().begin(), atlas_->pages().end(), [this](const Ref<Page>& page) {
            return page->pictures() == 0 && page->width() == atlas_->pageSize() &&
                   page->height() == atlas_->pageSize();
        });
    if (!hasSpare) pageTexture(*atlas_->addSparePage(), true);
    // One call as large as the largest frame, and more calls than a frame makes.
    prepareDrawing(nullptr, 1, DrawList::kQuadsAhead);
    prepareDrawing(nullptr, 32, 1);
    for (const Ref<Page>& page : atlas_->pages())
        if (SDL_Texture* texture = pageTexture(*page)) prepareDrawing(texture, 2, 1);
    prepared_ = true;
}

bool Renderer::remakeDevice() {
    SDL_Window* window = SDL_RenderGetWindow(sdl_);
    SDL_RendererInfo info{};
    const Uint32 flags = SDL_GetRendererInfo(sdl_, &info) == 0
                             ? info.flags & (SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                             SDL_RENDERER_TARGETTEXTURE)
                             : SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    gpu_.clear();  // SDL frees the textures with the renderer
    SDL_DestroyRenderer(sdl_);
    // Render textures of the lost renderer see that it is gone.
    gAlive.erase(std::remove(gAlive.begin(), gAlive.end(), id_), gAlive.end());
    id_ = gNextId++;
    gAlive.push_back(id_);
    sdl_ = window ? SDL_CreateRenderer(window, -1, flags) : nullptr;
    if (!sdl_) return false;
    shownValid_ = false;
    drewFirstFrame_ = false;
    prepared_ = false;
    for (Upload& upload : uploads_) upload.rows = 0;  // the rows sent went with the old pages
    for (const Ref<Page>& page : atlas_->pages()) pageTexture(*page, true);
    return true;
}

bool Renderer::prepareFrame(FrameSetting& setting) {
    bool arrived = false;
    // Only the first frame waits, for what it draws; later pictures arrive in slices.
    if (!drewFirstFrame_) {
        arrived = finishPictures(pictures_);
        drewFirstFrame_ = true;
    } else {
        arrived = uploadPictures(pictures_, kUploadBytesPerFrame);
    }
    releaseUnusedGpu();
    outputSize(setting.width, setting.height);
    const float blackness = std::clamp(scenes_.fadeBlackness(), 0.0f, 1.0f);
    setting.fade = static_cast<uint8_t>(blackness * 255 + 0.5f);
    collectScene(setting);
    // A picture the scene shows that is not on its page yet (declared too late, or not at all)
    // is waited for, so that no frame shows a sprite without its picture.
    if (list_.waitingPictures() > 0) {
        ++framesThatWaited_;
        arrived = finishPictures(pictures_) || arrived;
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

void Renderer::drawPrepared(const FrameSetting& setting) {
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
        if (batch.texture) {
            if (!batch.texture->isDrawable()) continue;  // still loading, or failed
            texture = gpuTexture(*batch.texture);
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

SDL_Texture* Renderer::findGpu(const Texture& texture) const {
    for (const GpuCopy& copy : gpu_)
        if (copy.texture.get() == &texture) return copy.sdl;
    return nullptr;
}

void Renderer::releaseUnusedGpu() {
    std::erase_if(gpu_, [](const GpuCopy& copy) {
        if (copy.texture->referenceCount() > 1) return false;
        SDL_DestroyTexture(copy.sdl);
        return true;
    });
}

SDL_Texture* Renderer::gpuTexture(const Texture& constTexture) {
    if (SDL_Texture* made = findGpu(constTexture)) return made;
    // The upload is the texture's lazily made GPU copy, not a change of the picture.
    auto& texture = const_cast<Texture&>(constTexture);
    SDL_Surface* pixels = texture.pixels();
    if (!pixels) return nullptr;  // a page this renderer did not make, or uploaded by another
    SDL_Texture* made = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          pixels->w, pixels->h);
    if (!made || SDL_UpdateTexture(made, nullptr, pixels->pixels, pixels->pitch) != 0) {
        log("Cannot upload picture \"%s\": %s", texture.name().c_str(), SDL_GetError());
        if (made) SDL_DestroyTexture(made);
        texture.releasePixels();  // a failed upload is not retried every frame
        return nullptr;
    }
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    gpu_.push_back({Ref<Texture>(&texture), made});
    texture.releasePixels();
    return made;
}

bool Renderer::uploadPictures(TextureCache& cache, size_t budget) {
    cache.takeNewPictures(uploadsTaken_);
    for (Ref<Texture>& picture : uploadsTaken_) uploads_.push_back({std::move(picture), 0});
    uploadsTaken_.clear();
    if (uploads_.empty()) return false;
    const size_t before = uploads_.size();
    // A picture the cache let go before it reached a page is dropped unplaced.
    std::erase_if(uploads_, [](const Upload& u) { return u.picture->referenceCount() == 1; });
    const size_t fullBudget = budget;
    // Places first, in the order asked for, up to the first picture still being decoded: where
    // a picture sits never depends on which decode finished first, so frames replay exactly.
    long long waiting = 0;  // pixels of the decoded pictures without a place yet
    size_t known = 0;       // the pictures before the first one still being decoded
    for (; known < uploads_.size(); ++known) {
        const Texture& picture = *uploads_[known].picture;
        if (picture.state() == Texture::State::Loading) break;
        if (picture.page() == &picture && picture.state() == Texture::State::Decoded)
            waiting += framedArea(picture);
    }
    for (size_t i = 0; i < known; ++i) {
        Texture& picture = *uploads_[i].picture;
        if (picture.page() != &picture || picture.state() != Texture::State::Decoded) continue;
        if (!place(picture, waiting)) picture.setFailed();
        waiting -= framedArea(picture);
    }
    for (size_t i = 0; i < known && budget > 0; ++i) {
        Upload& u = uploads_[i];
        if (u.picture->state() == Texture::State::Decoded && u.picture->page() != u.picture.get())
            uploadSlice(u, budget);
    }
    std::erase_if(uploads_, [](const Upload& u) {
        const Texture::State state = u.picture->state();
        return state != Texture::State::Loading && state != Texture::State::Decoded;
    });
    if (uploads_.size() != before) atlas_->dropEmptyPages();
    return budget != fullBudget || uploads_.size() != before;
}

bool Renderer::finishPictures(TextureCache& cache) {
    cache.finishDecoding();
    return uploadPictures(cache, SIZE_MAX);
}

bool Renderer::place(Texture& picture, long long waitingArea) {
    const int b = frameBorder(picture);
    const int w = picture.width() + 2 * b, h = picture.height() + 2 * b;
    PackRect at;
    Ref<Page> page = atlas_->place(w, h, maxTexture_, at, waitingArea);
    if (!page) {
        log("Cannot upload picture \"%s\": larger than the GPU allows", picture.name().c_str());
        return false;
    }
    const float pw = static_cast<float>(page->width()), ph = static_cast<float>(page->height());
    TextureRegion r{at.x, at.y, w, h};
    r.u0 = (at.x + b) / pw;
    r.v0 = (at.y + b) / ph;
    r.u1 = (at.x + b + picture.width()) / pw;
    r.v1 = (at.y + b + picture.height()) / ph;
    if (!pageTexture(*page, true)) {
        page->regionReleased(r);
        return false;
    }
    picture.place(page, r);
    return true;
}

void Renderer::uploadSlice(Upload& upload, size_t& budget) {
    Texture& picture = *upload.picture;
    SDL_Surface* pixels = picture.pixels();
    const TextureRegion& r = picture.region();
    SDL_Texture* target = pageTexture(*picture.page());
    if (!target || !pixels || pixels->w != r.width || pixels->h != r.height) {
        picture.setFailed();
        return;
    }
    const size_t rowBytes = static_cast<size_t>(pixels->w) * 4;
    const int left = pixels->h - upload.rows;
    const int rows =
        static_cast<int>(std::clamp<size_t>(budget / rowBytes, 1, static_cast<size_t>(left)));
    const SDL_Rect band{r.x, r.y + upload.rows, pixels->w, rows};
    const auto* from = static_cast<const uint8_t*>(pixels->pixels) +
                       static_cast<size_t>(upload.rows) * pixels->pitch;
    if (SDL_UpdateTexture(target, &band, from, pixels->pitch) != 0) {
        log("Cannot upload picture \"%s\": %s", picture.name().c_str(), SDL_GetError());
        picture.setFailed();
        return;
    }
    budget -= std::min(budget, rows * rowBytes);
    upload.rows += rows;
    if (upload.rows == pixels->h) picture.finishUpload();
}

SDL_Texture* Renderer::pageTexture(const Texture& page, bool make) {
    if (SDL_Texture* made = findGpu(page)) return made;
    if (!make) return nullptr;  // a page of a renderer that is gone
    SDL_Texture* made = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          page.width(), page.height());
    if (!made) {
        log("Cannot make a %dx%d picture page: %s", page.width(), page.height(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    gpu_.push_back({Ref<Texture>(const_cast<Texture*>(&page)), made});
    if (prepared_) prepareDrawing(made, 2, 1);
    return made;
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
