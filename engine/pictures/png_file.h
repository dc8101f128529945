// Writes RGBA pixels to a PNG file that replaces an earlier one atomically: a crash leaves the
// old picture or the new one, never half a file. The picture goes to a new temporary file of its
// own (never through a link), then is renamed over path; something at path that is not a
// regular file or a link (a device, a folder, a pipe) is refused.
#pragma once

#include <string>

struct SDL_Surface;

namespace engine {

// pixels: RGBA32, rows top down. With premultiplied set, colours are divided by alpha first
// (the surface is changed). False with a reason in error on failure.
bool savePngAtomically(SDL_Surface* pixels, const std::string& path, bool premultiplied,
                       std::string& error);

}  // namespace engine
