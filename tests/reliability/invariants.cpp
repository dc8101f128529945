#include "invariants.h"

#include <cstdio>

#include "engine/core/node.h"
#include "game/rooms/room.h"
#include "game/screens/level_screen.h"
#include "headless_game.h"

namespace {

// The screen or room that is the running scene's only child.
engine::Node* runningScreen(HeadlessGame& game) {
    engine::Scene* scene = game.director().runningScene();
    if (!scene || scene->children().empty()) return nullptr;
    return scene->children().front().get();
}

bool outside(const char* what, int value, int low, int high, std::string& problem) {
    if (value >= low && value <= high) return false;
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s is %d, outside %d..%d", what, value, low, high);
    problem = buf;
    return true;
}

}  // namespace

bool Invariants::check(HeadlessGame& game, std::string& problem) {
    if (game.director().hasEnded()) return true;
    bool ok = true;
    if (auto* room = dynamic_cast<Room*>(runningScreen(game))) ok = checkRoom(game, *room, problem);
    game.audio().calls.clear();  // counted; a long run must not keep them all
    return ok && checkInput(game, problem) && checkLiveNodes(game, problem);
}

bool Invariants::checkRoom(HeadlessGame& game, const Room& room, std::string& problem) {
    const RoomContent& c = room.content();
    const int items = static_cast<int>(c.dustbinItems.size());
    const int fixes = static_cast<int>(c.fixItems.size());
    if (outside("ItemCount", room.ItemCount, 0, items, problem) ||
        outside("BoxItemCount", room.BoxItemCount, 0, fixes, problem) ||
        outside("WhiteDustCount", room.WhiteDustCount, 0, static_cast<int>(c.whiteDust.size()),
                problem) ||
        outside("WallDustCount", room.WallDustCount, 0, static_cast<int>(c.wallDust.size()),
                problem) ||
        outside("FloorDustCount", room.FloorDustCount, 0, static_cast<int>(c.floorDust.size()),
                problem) ||
        outside("SelectedDustbinItem", room.SelectedDustbinItem, -1, items - 1, problem) ||
        outside("SelectedFixItem", room.SelectedFixItem, -1, fixes - 1, problem) ||
        (room.SelectedTool != -1 && outside("SelectedTool", room.SelectedTool, 2, 4, problem)))
        return false;
    // A completed room celebrates once: its fanfare plays once for as long as it is open.
    if (room.arrivalOrder() != room_) {  // each room added to a scene has its own arrival
        room_ = room.arrivalOrder();
        celebrations_ = 0;
        sawComplete_ = false;
    }
    if (room.tag() == 1 && !sawComplete_) {
        sawComplete_ = true;
        ++roomsCompleted_;
    }
    for (const auto& call : game.audio().calls)
        celebrations_ += call.op == "playEffect" && call.file == "ViewDone.mp3";
    if (celebrations_ > 1) {
        problem = "a completed room celebrated " + std::to_string(celebrations_) + " times";
        return false;
    }
    return true;
}

bool Invariants::checkInput(HeadlessGame& game, std::string& problem) {
    engine::Director& d = game.director();
    bool off = !d.events().isEnabled();
    if (auto* room = dynamic_cast<Room*>(runningScreen(game)); room && room->TouchListener)
        off = off || !room->TouchListener->isEnabled();
    if (!off || d.isFading() || d.isPaused()) {
        inputOffSince_ = -1;
        return true;
    }
    if (inputOffSince_ < 0) inputOffSince_ = d.gameTime();
    if (d.gameTime() - inputOffSince_ <= 3.0 + 1e-6) return true;
    char buf[120];
    std::snprintf(buf, sizeof buf, "input has been off for %.2f s outside a fade",
                  d.gameTime() - inputOffSince_);
    problem = buf;
    return false;
}

bool Invariants::checkLiveNodes(HeadlessGame& game, std::string& problem) {
    // Every level screen is the same tree when it first takes input (after its fade and its two
    // quiet seconds): if more nodes are alive then than the last time, something leaked.
    engine::Director& d = game.director();
    auto* level = dynamic_cast<LevelScreen*>(runningScreen(game));
    // By arrival order, not address: a new screen may be allocated where the last one was.
    if (!level || level->arrivalOrder() == levelScreen_ || d.isFading() ||
        d.events().listenerCount() == 0)
        return true;
    levelScreen_ = level->arrivalOrder();
    ++levelScreensMeasured_;
    const int live = engine::Node::liveCount();
    if (levelScreenNodes_ >= 0 && live > levelScreenNodes_) {
        char buf[120];
        std::snprintf(buf, sizeof buf, "live nodes grew from %d to %d between level screens",
                      levelScreenNodes_, live);
        problem = buf;
        return false;
    }
    levelScreenNodes_ = live;
    return true;
}
