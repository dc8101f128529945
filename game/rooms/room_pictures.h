// The pictures a room's table names, so that they can be decoded while the level screen or the
// previous room's celebration shows.
#pragma once

#include <string>
#include <vector>

// Every picture of level 1..7's table, each once; empty for any other number. The lists are
// made on the first call and kept.
const std::vector<std::string>& roomPictures(int level);
// Readies, in the frame that builds a screen, a later prefetchRoom() of any level from first to
// last, so that the prefetch, in the frame of a tap, goes to neither the heap nor the disk.
// Replaces what was readied before.
void stageRooms(int first, int last);
// Starts finding, on a thread, where every room's pictures are and how large, so that staging,
// prefetching or building a room later reads nothing from disk.
void findRoomPicturesAhead();
// Starts decoding level's pictures ahead of the room.
void prefetchRoom(int level);
