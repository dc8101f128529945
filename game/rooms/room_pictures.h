// The pictures a room may show, from its table and the room frame every room shares, so that
// they can be declared while the level screen or the previous room's celebration shows.
#pragma once

#include <string>
#include <vector>

// Every picture level 1..7 may show, each once, in the order the room asks for them; empty for
// any other number. The lists are made on the first call and kept.
const std::vector<std::string>& roomPictures(int level);
// Every room's pictures, for a screen that may lead to any room.
const std::vector<std::string>& everyRoomPicture();
struct RoomContent;
// Declares the pictures of the room with this table, and the next room's as the screen that may
// follow.
void declareRoom(const RoomContent& room);
