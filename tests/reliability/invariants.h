// What must hold after every frame of a monkey run, whatever the child does.
#pragma once

#include <cstdint>
#include <string>

class HeadlessGame;
class Room;

class Invariants {
public:
    // Checks the running screen after a frame; false with what broke in `problem`.
    bool check(HeadlessGame& game, std::string& problem);
    long roomsCompleted() const { return roomsCompleted_; }
    long levelScreensMeasured() const { return levelScreensMeasured_; }

private:
    bool checkRoom(HeadlessGame& game, const Room& room, std::string& problem);
    bool checkInput(HeadlessGame& game, std::string& problem);
    bool checkLiveNodes(HeadlessGame& game, std::string& problem);

    double inputOffSince_ = -1;  // game time input went off outside a fade, or -1
    uint64_t room_ = 0;          // the room the celebration count belongs to
    int celebrations_ = 0;
    bool sawComplete_ = false;
    long roomsCompleted_ = 0;
    uint64_t levelScreen_ = 0;   // arrival order of the level screen last measured
    int levelScreenNodes_ = -1;  // live nodes when a level screen opened for input
    long levelScreensMeasured_ = 0;
};
