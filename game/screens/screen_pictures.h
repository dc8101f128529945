// The pictures the title and the level screen may show, each in the order the screen asks for
// them: a screen declares its list when it is built, and a tap that leads to a screen declares
// that screen's list, so that its pictures decode during the tap's delay and the fade.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Adds the pictures of these particle files (read from them), each once.
void addParticlePictures(std::vector<std::string>& names, const char* const* files, size_t count);

// Every picture the title may show: both sound buttons and its particles' (read from their
// settings files) included.
std::vector<std::string> titlePictures();
// Every file the title reads from the game's launch to its first taps (its pictures, particle
// files and sounds, and the launch's music), sorted: the browser's first download.
std::vector<std::string> titleFiles();
// Every picture of the level screen, its particles' included. Made on the first call and kept.
const std::vector<std::string>& levelScreenPictures();
