#include "engine/pictures/png_file.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/services/safe_file.h"

namespace engine {

namespace {

void unpremultiply(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x, p += 4) {
            const unsigned a = p[3];
            if (a == 0 || a == 255) continue;
            for (int k = 0; k < 3; ++k) {
                const unsigned c = (p[k] * 255u + a / 2) / a;
                p[k] = static_cast<uint8_t>(c > 255 ? 255 : c);
            }
        }
    }
}

}  // namespace

bool savePngAtomically(SDL_Surface* pixels, const std::string& path, bool premultiplied,
                       std::string& error) {
    // A device, a folder or a pipe at path is never replaced; a link is, by the rename (what it
    // points to is never written).
    if (!mayReplace(path, error)) return false;
    if (premultiplied) unpremultiply(pixels);
    std::string temp;
    const int fd = createTempBeside(path, temp);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        error = std::strerror(errno);
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    SDL_RWops* out = SDL_RWFromFP(file, SDL_FALSE);
    bool ok = out && IMG_SavePNG_RW(pixels, out, 0) == 0;
    if (!ok) error = out ? IMG_GetError() : SDL_GetError();
    if (out) SDL_RWclose(out);  // leaves the file open
    if (ok && (std::fflush(file) != 0 || ::fsync(::fileno(file)) != 0)) {
        ok = false;
        error = std::strerror(errno);
    }
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        error = std::strerror(errno);
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = std::strerror(errno);
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    syncFolderOf(path);  // the rename itself survives a power cut
    return true;
}

}  // namespace engine
