// Reading pictures from disk, safe on any thread: a PNG's size from its header alone, and a whole
// picture decoded to RGBA with premultiplied alpha, framed by copies of its own edge pixels so
// that linear filtering on a shared page never reads a neighbour.
#pragma once

#include <string>

struct SDL_Surface;

namespace engine {

// False when the file is not a PNG with a readable header.
bool readPngSize(const std::string& path, int& width, int& height);

// The picture with `border` pixels of edge copies on each side, or null with SDL's reason in
// error.
SDL_Surface* decodeFramedPicture(const std::string& path, int border, std::string& error);

}  // namespace engine
