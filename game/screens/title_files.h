// The title screen's files, each name written once. The title shows its own pictures by these
// names, and the desktop runner checks that they are there (without them the title is black).
// Every file the title reads, from the game's launch to its first taps, is titleFiles()
// (screen_pictures.h): the browser's first download, web/title_pack.txt, which a test keeps
// equal to it.
#pragma once

namespace title {

inline constexpr const char* kBackground = "MS_background.png";
inline constexpr const char* kName = "MS_title.png";
inline constexpr const char* kPlayButton = "MS_play-button.png";
// What the title shows first: its background, its name and the play button.
inline constexpr const char* kOwnPictures[] = {kBackground, kName, kPlayButton};
inline constexpr const char* kMusic = "MainScreen.mp3";
// Started by the launch, under the title's own.
inline constexpr const char* kLaunchMusic = "background1.mp3";

}  // namespace title
