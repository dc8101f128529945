// The title screen's pictures, known before the screen is built: the runner asks for them
// before it opens the window, so that they decode while the window and the GL context open.
#pragma once

#include <string>
#include <vector>

// Every picture the title draws, its particles' included (read from their settings files).
std::vector<std::string> titlePictures();
// Starts decoding them and keeps them until the next prefetch.
void prefetchTitle();
