/*
 * Writes a surface as a PNG by way of a temporary file beside the target, flushed to disk and then
 * renamed over it, so a failed write leaves an earlier file as it was.
 */
#include "engine/render/png_file.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

// Works in place, rounding to nearest: a channel of 64 at alpha 128 becomes (16320 + 64) / 128 =
// 128.
void unpremultiply(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x, p += 4) {
            const unsigned a = p[3];
            if (a == 0 || a == 255) continue;
            for (int k = 0; k < 3; ++k) {
                const unsigned c = (p[k] * 255u + a / 2) / a;
                // Additive blending can leave a colour above its alpha: 200 at alpha 100 gives
                // 510, which would wrap in a byte.
                p[k] = static_cast<uint8_t>(c > 255 ? 255 : c);
            }
        }
    }
}

// Read-only access is enough for fsync and also opens a folder, so this serves both.
bool syncPath(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool savePngAtomically(SDL_Surface* pixels, const std::string& path, bool premultiplied,
                       std::string& error) {
    if (premultiplied) unpremultiply(pixels);
    const std::string temp = path + ".tmp";
    if (IMG_SavePNG(pixels, temp.c_str()) != 0) {
        error = IMG_GetError();
        std::remove(temp.c_str());
        return false;
    }
    if (!syncPath(temp) || std::rename(temp.c_str(), path.c_str()) != 0) {
        error = std::strerror(errno);
        std::remove(temp.c_str());
        return false;
    }
    syncPath(folderOf(path));  // the rename itself survives a power cut
    return true;
}

}  // namespace engine
