/*
 * Drives the game with random input and checks the invariants after each frame that settle()
 * advances. run() launches the game and repeats oneEvent(), which picks a tap, a drag, a sensible
 * play move, a back key, a trip to the background, a host callback or a pause. Aim comes from the
 * boxes of the nodes now on screen, or in a room from what is still left to tidy. The flag
 * report_.ok is shared by the loops here: once settle() clears it, they stop and the first problem
 * stays in the report.
 */
#include "monkey.h"

#include <algorithm>
#include <vector>

#include "engine/core/node.h"
#include "engine/director/director.h"
#include "game/bridge/host_callbacks.h"
#include "game/rooms/room.h"
#include "headless_game.h"
#include "tests/support/fresh_engine.h"

using engine::Vec2;

namespace {

// Visible nodes with a size, as canvas boxes: what a child would aim at.
void collectTargets(const engine::Node& node, std::vector<engine::Rect>& out) {
    // A hidden node hides its whole subtree, so the walk ends here; a node that fails the size or
    // opacity test below is only left out itself and its children are still visited.
    if (!node.isVisible()) return;
    const engine::Size s = node.contentSize();
    if (s.width > 0 && s.height > 0 && s.width < 1000 && node.opacity() > 0) {
        const engine::Rect box =
            node.nodeToWorldTransform().apply(engine::Rect(0, 0, s.width, s.height));
        // Overlapping the canvas is enough: a box from x -50 to 50 is kept, so a point picked in
        // it may lie off the canvas.
        if (box.maxX() > 0 && box.minX() < 1024 && box.maxY() > 0 && box.minY() < 1024)
            out.push_back(box);
    }
    for (const auto& child : node.children()) collectTargets(*child, out);
}

// Null when there is no scene, the scene is empty or its first child is not a Room. Ask again for
// each move, since a frame may have changed the scene.
Room* runningRoom(HeadlessGame& game) {
    engine::Scene* scene = game.director().runningScene();
    if (!scene || scene->children().empty()) return nullptr;
    return dynamic_cast<Room*>(scene->children().front().get());
}

}  // namespace

Monkey::Monkey(HeadlessGame& game, uint64_t seed) : game_(game), seed_(seed), rng_(seed) {}

MonkeyReport Monkey::run(long events) {
    // Seeded before the launch, so that random draws made while launching follow the seed too.
    game_.director().random().seed(seed_);
    if (!game_.launchGame()) {
        report_.ok = false;
        report_.problem = "the game did not launch";
        return report_;
    }
    report_.games = 1;
    // A failure during event 0 still passes the increment, so the report counts 1 event while the
    // problem text says event 0.
    for (event_ = 0; event_ < events && report_.ok; ++event_) {
        oneEvent();
        if (game_.director().hasEnded()) {
            // The back key ended the game on the title: start a new one.
            support::resetEngine();
            if (!game_.launchGame()) {
                report_.ok = false;
                report_.problem = "the game did not launch again";
            }
            ++report_.games;
        }
        // Keeps the captured log from growing through a long run.
        if (event_ % 256 == 0) game_.logs().clear();
    }
    report_.events = event_;
    report_.roomsCompleted = invariants_.roomsCompleted();
    report_.levelScreensMeasured = invariants_.levelScreensMeasured();
    return report_;
}

// Advances one frame at a time because a broken rule could be gone again by the end of a longer
// step. After a failure it does nothing, so the first message is not overwritten.
void Monkey::settle(int frames) {
    for (int i = 0; i < frames && report_.ok; ++i) {
        game_.frames(1);
        std::string problem;
        if (!invariants_.check(game_, problem)) {
            report_.ok = false;
            report_.problem = "seed " + std::to_string(seed_) + ", event " +
                              std::to_string(event_) + ": " + problem;
        }
    }
}

Vec2 Monkey::randomPoint() {
    const engine::Size c = game_.director().canvasSize();
    return {static_cast<float>(unit() * c.width), static_cast<float>(unit() * c.height)};
}

Vec2 Monkey::somewhereOnScreen() {
    static std::vector<engine::Rect> targets;
    targets.clear();
    if (engine::Scene* scene = game_.director().runningScene()) collectTargets(*scene, targets);
    // One pick in five ignores the targets, so empty places get touched as well.
    if (targets.empty() || unit() < 0.2) return randomPoint();
    const engine::Rect& r = targets[below(static_cast<int>(targets.size()))];
    return {r.minX() + static_cast<float>(unit()) * r.size.width,
            r.minY() + static_cast<float>(unit()) * r.size.height};
}

// Puts the finger down, moves it in equal steps with a frame before each, and ends exactly on
// `to`. With 15 steps that is 16 frames. About one touch in twenty is cancelled instead of lifted.
// The touch is ended even after a failure.
void Monkey::touchPath(Vec2 from, Vec2 to, int steps) {
    game_.down(from);
    for (int i = 1; i <= steps && report_.ok; ++i) {
        settle(1);
        game_.move(from + (to - from) * (static_cast<float>(i) / steps));
    }
    settle(1);
    if (unit() < 0.05)
        game_.cancel(to);
    else
        game_.up(to);
}

// Carries the finger to `at` in ten moves, then rubs 15 points to the left and right of it in
// turn, with up to 10 points of vertical jitter. Zero rubs just carries and lets go.
void Monkey::scrub(Vec2 from, Vec2 at, int rubs) {
    game_.down(from);
    for (int i = 1; i <= 10 && report_.ok; ++i) {
        settle(1);
        game_.move(from + (at - from) * (i / 10.0f));
    }
    for (int i = 0; i < rubs && report_.ok; ++i) {
        settle(1);
        game_.move(at + Vec2(i % 2 ? 15.0f : -15.0f, static_cast<float>(unit() * 20 - 10)));
    }
    settle(1);
    game_.up(at);
}

// Tries one useful step of play: trash to the bin, a fix item to its place, or a tool to a dirty
// patch. While both kinds of item are left, the odds are a half, a quarter and a quarter. Returns
// false, having touched nothing, when there is no room or no step was chosen, and the caller taps
// instead.
bool Monkey::purposefulMove() {
    Room* room = runningRoom(game_);
    if (!room) return false;
    auto canvas = [room](Vec2 p) { return room->convertToWorldSpace(p); };
    std::vector<int> left;
    for (int i = 0; i < static_cast<int>(room->DustbinItem.size()); ++i)
        if (room->DustbinItem[i]->scaleX() > 0) left.push_back(i);
    if (!left.empty() && unit() < 0.5) {
        const engine::Sprite& item = *room->DustbinItem[left[below(static_cast<int>(left.size()))]];
        // With a SideShift of 0 the finger stops 25 points right of the mouth corner and 75 below
        // it (25 up, then 100 down).
        const Vec2 mouth = room->content().mouthCorner + Vec2(25 - room->SideShift, 25);
        touchPath(canvas(item.position()), canvas(mouth - Vec2(0, 100)), 15);
        return true;
    }
    left.clear();
    for (int j = 0; j < static_cast<int>(room->FixItem.size()); ++j)
        if (room->FixItemPlace[j]->tag() != 2) left.push_back(j);
    if (!left.empty() && unit() < 0.5) {
        const int j = left[below(static_cast<int>(left.size()))];
        touchPath(canvas(room->FixItem[j]->position()),
                  canvas(room->FixItemPlace[j]->position() - Vec2(0, 100)), 15);
        return true;
    }
    // A tool at rest, moved so that it covers a patch it cleans (the white and soap tools hang
    // 100 points above the finger, the floor tool wipes 200 points below it).
    for (int slot : {Room::kWhiteTool, Room::kWallTool, Room::kFloorTool}) {
        engine::Sprite& tool = *room->PanelItem[slot];
        const engine::Rect box = tool.boundingBox();
        const Vec2 grip =
            canvas({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
        // A tool that is still moving or whose middle is off the canvas sideways cannot be
        // gripped, so the next one is tried.
        if (tool.numberOfRunningActions() > 0 || grip.x < 0 || grip.x > 1024) continue;
        const bool white = slot == Room::kWhiteTool;
        engine::Sprite* const* patches = white                     ? room->WhiteDust
                                         : slot == Room::kWallTool ? room->WallDust
                                                                   : room->FloorDust;
        const int limit = white ? Room::kMaxWhiteDust : Room::kMaxDust;
        std::vector<engine::Sprite*> dirty;
        // Slot 0 is not looked at and null slots are skipped. White patches count as cleaned at
        // scale 0, the others at opacity 0.
        for (int k = 1; k < limit; ++k)
            if (patches[k] && (white ? patches[k]->scaleX() > 0 : patches[k]->opacity() > 0))
                dirty.push_back(patches[k]);
        // The first usable tool with work left wins, so the floor tool is reached only when
        // neither of the other two qualifies.
        if (dirty.empty()) continue;
        const Vec2 lift = white                     ? Vec2(0, -130)
                          : slot == Room::kWallTool ? Vec2(0, -100)
                                                    : Vec2(0, 200);
        const Vec2 at = canvas(dirty[below(static_cast<int>(dirty.size()))]->position() + lift);
        scrub(grip, at, white ? 0 : 20 + below(60));
        return true;
    }
    return false;
}

void Monkey::oneEvent() {
    // In a room the child mostly plays; elsewhere it wanders more.
    const bool inRoom = runningRoom(game_) != nullptr;
    // Half of the events in a room go straight to play; with the quarter from the roll below, that
    // makes 0.5 + 0.5 * 0.25, about 62%.
    if (inRoom && unit() < 0.5) {
        if (!purposefulMove()) game_.tap(somewhereOnScreen());
        settle(1 + below(30));
        return;
    }
    // The limits are cumulative, so each branch's share is the gap to the limit before it. Outside
    // a room purposefulMove() fails, so its 25% turns into taps and raises them from 30% to 55%.
    const double roll = unit();
    if (roll < 0.30) {
        game_.tap(somewhereOnScreen());
        settle(1 + below(20));
    } else if (roll < 0.55) {
        touchPath(somewhereOnScreen(), somewhereOnScreen(), 1 + below(30));
        settle(below(10));
    } else if (roll < 0.60) {
        touchPath(somewhereOnScreen(), somewhereOnScreen(), 60 + below(240));  // a long drag
    } else if (roll < 0.85) {
        if (!purposefulMove()) game_.tap(somewhereOnScreen());
        settle(1 + below(30));
    } else if (roll < 0.87) {
        // This may end the game. The frames after it still run, and run() starts a new game once
        // the event is over.
        game_.back();
        settle(1 + below(40));
    } else if (roll < 0.91) {
        game_.enterBackground();
        settle(1 + below(30));
        game_.enterForeground();
        settle(1);
    } else if (roll < 0.93) {
        callScaleMyView(unit() < 0.5);
        settle(1);
    } else if (roll < 0.95) {
        callSetRewardedVideoClosed(unit() < 0.5);
        settle(1);
    } else {
        settle(30 + below(300));  // the child looks away for a while
    }
}
