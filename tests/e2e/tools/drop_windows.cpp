#include "tests/e2e/tools/drop_windows.h"

#include <algorithm>
#include <cmath>

namespace e2e {

namespace {

constexpr float kSideShift = 130;
constexpr float kSqueeze = 0.8f;
constexpr float kCarryHeight = 100;  // a carried copy hangs this far above the finger
// The landscape canvas, 1024 by 768, seen from the squeezed room layer.
constexpr Box kScreen{512 - 512 / kSqueeze, 0, 512 + 512 / kSqueeze, 768};

Box centredBox(engine::Vec2 at, float w, float h) {
    return {at.x - w / 2, at.y - h / 2, at.x + w / 2, at.y + h / 2};
}

Box anchoredBox(engine::Vec2 at, engine::Vec2 anchor, engine::Size size) {
    return {at.x - anchor.x * size.width, at.y - anchor.y * size.height,
            at.x + (1 - anchor.x) * size.width, at.y + (1 - anchor.y) * size.height};
}

Box clip(const Box& b, const Box& to) {
    return {std::max(b.x0, to.x0), std::max(b.y0, to.y0), std::min(b.x1, to.x1),
            std::min(b.y1, to.y1)};
}

// A lying piece's box is that of its rotated picture. With a fixed angle that is one box; with a
// random tilt, `sure` is the part every tilt's box covers (a square as wide as the picture's
// smaller side) and `reach` the part some tilt's box covers (a square as wide as its diagonal).
Box rotatedBox(engine::Vec2 at, engine::Size size, float degrees) {
    const float r = degrees * 3.14159265f / 180;
    const float c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
    return centredBox(at, size.width * c + size.height * s, size.width * s + size.height * c);
}

Box sureBox(engine::Vec2 at, engine::Size size, std::optional<float> angle) {
    if (angle) return rotatedBox(at, size, *angle);
    const float side = std::min(size.width, size.height);
    return centredBox(at, side, side);
}

Box reachBox(engine::Vec2 at, engine::Size size, std::optional<float> angle) {
    if (angle) return rotatedBox(at, size, *angle);
    const float side = std::hypot(size.width, size.height);
    return centredBox(at, side, side);
}

// The menu and video buttons; the next button is at scale 0 (an empty box) until the room is
// done, and then nothing is left to carry.
std::vector<Box> headUpButtons(const RoomContent& content, const PictureSizes& sizes) {
    const float top = 708, right = 964 + kSideShift;
    engine::Vec2 menu{60 - kSideShift, top}, video{160 - kSideShift, top};
    if (content.hud == HudLayout::RightColumn) menu = {right, top}, video = {right, top - 100};
    return {anchoredBox(menu, {0.5f, 0.5f}, sizes.of("setting_Menu.png")),
            anchoredBox(video, {0.5f, 0.5f}, sizes.of("video ads.png"))};
}

// Minimum canvas side first, then area.
bool better(const Box& a, const Box& b) {
    auto side = [](const Box& x) { return std::min(x.width() * kSqueeze, x.height()); };
    if (side(a) != side(b)) return side(a) > side(b);
    return a.width() * a.height() > b.width() * b.height();
}

// The best box inside `region` that overlaps none of `obstacles`: every pair of candidate
// bottom and top edges, with the widest free gap between them.
Box largestFreeBox(const Box& region, const std::vector<Box>& obstacles) {
    if (region.width() <= 0 || region.height() <= 0)
        return {region.x0, region.y0, region.x0, region.y0};
    std::vector<Box> inside;
    std::vector<float> ys{region.y0, region.y1};
    for (const Box& o : obstacles) {
        if (!o.overlaps(region)) continue;
        inside.push_back(clip(o, region));
        ys.push_back(inside.back().y0);
        ys.push_back(inside.back().y1);
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    Box best{region.x0, region.y0, region.x0, region.y0};
    std::vector<std::pair<float, float>> blocked;
    for (std::size_t i = 0; i < ys.size(); ++i) {
        for (std::size_t j = i + 1; j < ys.size(); ++j) {
            const float y0 = ys[i], y1 = ys[j];
            blocked.clear();
            for (const Box& o : inside)
                if (o.y0 < y1 && y0 < o.y1) blocked.emplace_back(o.x0, o.x1);
            std::sort(blocked.begin(), blocked.end());
            float from = region.x0;
            auto consider = [&](float to) {
                const Box candidate{from, y0, to, y1};
                if (to > from && better(candidate, best)) best = candidate;
            };
            for (auto [b0, b1] : blocked) {
                consider(b0);
                from = std::max(from, b1);
            }
            consider(region.x1);
        }
    }
    return best;
}

DropWindow windowFor(Target target, int index, const std::string& picture, const Box& region,
                     std::vector<Box> obstacles, const std::vector<Box>& buttons) {
    obstacles.insert(obstacles.end(), buttons.begin(), buttons.end());
    return {target, index, picture, largestFreeBox(clip(region, kScreen), obstacles)};
}

}  // namespace

const char* targetName(Target target) {
    switch (target) {
        case Target::Place:
            return "place";
        case Target::Trash:
            return "trash";
        case Target::Object:
            return "object";
        case Target::Tool:
            return "tool";
    }
    return "?";
}

float DropWindow::canvasWidth() const {
    return window.width() * kSqueeze;
}

float DropWindow::side() const {
    return std::min(canvasWidth(), canvasHeight());
}

std::vector<DropWindow> dropWindows(const RoomContent& content, const PictureSizes& sizes) {
    const std::vector<Box> buttons = headUpButtons(content, sizes);
    std::vector<DropWindow> places, trash, objects, tools;

    // Trash: a touch picks the first piece in table order whose box holds it.
    std::vector<Box> trashReach;
    for (std::size_t i = 0; i < content.dustbinItems.size(); ++i) {
        const DustbinItemSpot& item = content.dustbinItems[i];
        const engine::Size size = sizes.of(item.picture);
        trash.push_back(windowFor(Target::Trash, int(i), item.picture,
                                  sureBox(item.position, size, item.angle), trashReach, buttons));
        trashReach.push_back(reachBox(item.position, size, item.angle));
    }

    // Objects: a touch on trash picks the trash, so an object's pick window is counted among the
    // other objects, once the trash is gone. Carried upright 100 points above the finger, an
    // object is put in place when the copy's box holds the place point.
    std::vector<Box> taken, objectReach;
    for (std::size_t j = 0; j < content.fixItems.size(); ++j) {
        const FixItemSpot& item = content.fixItems[j];
        const engine::Size size = sizes.of(item.picture);
        objects.push_back(windowFor(Target::Object, int(j), item.picture,
                                    sureBox(item.liesAt, size, item.angle), taken, buttons));
        taken.push_back(reachBox(item.liesAt, size, item.angle));
        objectReach.push_back(taken.back());
        if (item.placedByTap) {
            places.push_back(objects.back());
            places.back().target = Target::Place;
        } else {
            const engine::Vec2 finger = item.belongsAt - engine::Vec2{0, kCarryHeight};
            places.push_back(windowFor(Target::Place, int(j), item.picture,
                                       centredBox(finger, size.width, size.height), {}, buttons));
        }
    }

    // Tools, at rest once the trash is gone; an object still lying under the finger would be
    // carried instead.
    const engine::Vec2 anchors[3] = {{0.5f, 0}, {0.5f, 0.5f}, content.floorToolAnchor};
    const char* pictures[3] = {"B_PanelItem3.png", "B_PanelItem4.png", "B_PanelItem5.png"};
    for (int t = 0; t < 3; ++t) {
        engine::Vec2 rest = content.toolRest[t];
        if (content.toolRestFollowsSideShift) rest.x -= kSideShift;
        tools.push_back(windowFor(Target::Tool, t, pictures[t],
                                  anchoredBox(rest, anchors[t], sizes.of(pictures[t])), objectReach,
                                  buttons));
    }

    std::vector<DropWindow> all = places;
    all.insert(all.end(), trash.begin(), trash.end());
    all.insert(all.end(), objects.begin(), objects.end());
    all.insert(all.end(), tools.begin(), tools.end());
    return all;
}

const DropWindow* findWindow(const std::vector<DropWindow>& windows, Target target, int index) {
    for (const DropWindow& w : windows)
        if (w.target == target && w.index == index) return &w;
    return nullptr;
}

}  // namespace e2e
