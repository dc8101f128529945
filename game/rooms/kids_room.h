// The Kids room, level 1: the reference room, the room base with its own table and nothing else.
#pragma once

#include "game/rooms/rooms.h"
