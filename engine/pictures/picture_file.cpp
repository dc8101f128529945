#include "engine/pictures/picture_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>

namespace engine {

namespace {

enum class Layout { Rgba, Rgb, Other };

// SDL shares one SDL_PixelFormat per layout without a palette between all surfaces (SDL_AllocFormat
// keeps them in a list under its own spin lock, and frees one with the last surface that uses
// it). The two layouts decoded pictures come in are held here from the program's start, before
// any thread decodes, so they are made once and never freed; otherwise whichever decoding thread
// freed the last surface of a kind would free its format, and the next decode would make it
// again, over and over.
const struct HeldFormats {
    SDL_PixelFormat* rgba = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);
    SDL_PixelFormat* rgb = SDL_AllocFormat(SDL_PIXELFORMAT_RGB24);
} kHeldFormats;

// What a decoded surface holds, told by its format's enum alone: looking the layouts up as SDL's
// shared format objects (SDL_AllocFormat) would make and free those on every decoding thread.
Layout layoutOf(SDL_Surface* s) {
    if (SDL_HasColorKey(s)) return Layout::Other;
    switch (s->format->format) {
        case SDL_PIXELFORMAT_RGBA32:
            return Layout::Rgba;
        case SDL_PIXELFORMAT_RGB24:
            return Layout::Rgb;
        default:
            return Layout::Other;
    }
}

// c * a / 255 rounded down, without a division (exact for every c and a up to 255).
uint8_t timesAlpha(unsigned c, unsigned a) {
    const unsigned x = c * a;
    return static_cast<uint8_t>((x + 1 + (x >> 8)) >> 8);
}

// Copies src's RGBA (or RGB) pixels with their alpha premultiplied (soft edges then stay free of
// dark fringes when pictures are scaled) into the middle of a surface `border` pixels larger on
// each side, and repeats the outermost rows and columns into the frame.
SDL_Surface* framedPremultiplied(const SDL_Surface* src, bool opaque, int border) {
    const int w = src->w, h = src->h;
    // Every byte is written below, so the pixels are not cleared first (SDL clears the pixels of
    // a surface it allocates); the surface owns them and frees them with itself.
    const int outW = w + 2 * border, outH = h + 2 * border;
    void* pixels = SDL_malloc(static_cast<size_t>(outW) * outH * 4);
    if (!pixels) {
        SDL_OutOfMemory();
        return nullptr;
    }
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormatFrom(pixels, outW, outH, 32, outW * 4,
                                                          SDL_PIXELFORMAT_RGBA32);
    if (!out) {
        SDL_free(pixels);
        return nullptr;
    }
    out->flags &= ~SDL_PREALLOC;
    auto row = [out](int y) { return static_cast<uint8_t*>(out->pixels) + y * out->pitch; };
    for (int y = 0; y < h; ++y) {
        uint8_t* dst = row(y + border);
        const auto* from = static_cast<const uint8_t*>(src->pixels) + y * src->pitch;
        uint8_t* to = dst + border * 4;
        if (opaque) {
            for (int x = 0; x < w; ++x, from += 3, to += 4) {
                std::memcpy(to, from, 3);
                to[3] = 255;
            }
        } else {
            for (int x = 0; x < w; ++x, from += 4, to += 4) {
                const unsigned a = from[3];
                if (a == 255) {  // most pixels: nothing to scale
                    std::memcpy(to, from, 4);
                    continue;
                }
                to[0] = timesAlpha(from[0], a);
                to[1] = timesAlpha(from[1], a);
                to[2] = timesAlpha(from[2], a);
                to[3] = static_cast<uint8_t>(a);
            }
        }
        for (int k = 0; k < border; ++k) {
            std::memcpy(dst + k * 4, dst + border * 4, 4);
            std::memcpy(dst + (border + w + k) * 4, dst + (border + w - 1) * 4, 4);
        }
    }
    const size_t rowBytes = static_cast<size_t>(out->w) * 4;
    for (int k = 0; k < border; ++k) {
        std::memcpy(row(k), row(border), rowBytes);
        std::memcpy(row(border + h + k), row(border + h - 1), rowBytes);
    }
    return out;
}

uint32_t bigEndian(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

void setUpPictureDecoding() {
    static const bool ready = (IMG_Init(IMG_INIT_PNG), true);
    (void)ready;
}

bool readPngSize(const std::string& path, int& width, int& height) {
    // Signature, then the IHDR chunk: length, type, width, height.
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char head[24];
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    const size_t got = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    if (got != sizeof head || std::memcmp(head, kSignature, 8) != 0 ||
        std::memcmp(head + 12, "IHDR", 4) != 0)
        return false;
    const uint32_t w = bigEndian(head + 16), h = bigEndian(head + 20);
    if (w == 0 || h == 0 || w > 65535 || h > 65535) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

SDL_Surface* decodeFramedPicture(const std::string& path, int border, int largestSide,
                                 std::string& error) {
    int w = 0, h = 0;
    if (!readPngSize(path, w, h)) {
        error = "not a PNG picture";
        return nullptr;
    }
    if (w > largestSide || h > largestSide) {
        error = std::to_string(w) + "x" + std::to_string(h) + " is larger than " +
                std::to_string(largestSide) + "x" + std::to_string(largestSide);
        return nullptr;
    }
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = IMG_GetError();
        return nullptr;
    }
    if (loaded->w != w || loaded->h != h) {
        SDL_FreeSurface(loaded);
        error = "it changed while it was read";
        return nullptr;
    }
    // Most PNGs decode to RGBA or RGB already; the others (grey, a palette) are converted first.
    Layout layout = layoutOf(loaded);
    if (layout == Layout::Other) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) {
            error = SDL_GetError();
            return nullptr;
        }
        loaded = rgba;
        layout = Layout::Rgba;
    }
    SDL_Surface* out = framedPremultiplied(loaded, layout == Layout::Rgb, border);
    SDL_FreeSurface(loaded);
    if (!out) error = SDL_GetError();
    return out;
}

}  // namespace engine
