// The pictures a room's table names, so that they can be decoded while the level screen or the
// previous room's celebration shows.
#pragma once

#include <string>
#include <vector>

// Every picture of level 1..7's table, each once; empty for any other number.
std::vector<std::string> roomPictures(int level);
// Starts decoding those pictures ahead of the room.
void prefetchRoom(int level);
