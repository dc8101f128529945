// Reading pictures from disk, safe on any thread: a PNG's size from its header alone, and a whole
// picture decoded to RGBA with premultiplied alpha, framed by copies of its own edge pixels so
// that linear filtering on a shared page never reads a neighbour.
#pragma once

#include <string>

struct SDL_Surface;

namespace engine {

// SDL_image sets its PNG decoder up on first use, without a lock, so two threads decoding their
// first pictures at once would both set it up. Called before the first picture is queued for
// decoding, on the thread that queues it; the first call does the work, later ones (from any
// thread) wait for it and do nothing.
void setUpPictureDecoding();

// False when the file is not a PNG with a readable header.
bool readPngSize(const std::string& path, int& width, int& height);

// The PNG at path with `border` pixels of edge copies on each side, or null with the reason in
// error. Its header is read first: a file that is not a PNG, or a picture wider or higher than
// largestSide, is refused before anything is decoded.
SDL_Surface* decodeFramedPicture(const std::string& path, int border, int largestSide,
                                 std::string& error);

}  // namespace engine
