// Level completion: every finished task checks the five counts; the call that completes the
// last one celebrates once (the room's tag goes from -1 to 1) and grows the next button.
#include "engine/actions/actions.h"
#include "engine/core/log.h"
#include "engine/director/director.h"
#include "engine/pictures/picture_cache.h"
#include "game/app/shared_helpers.h"
#include "game/rooms/room.h"
#include "game/rooms/room_pictures.h"

using namespace engine;

namespace {
constexpr float kHintInterval = 3.0f;
constexpr int kCompleteTag = 1;
}  // namespace

bool Room::isComplete() const {
    const RoomContent& c = content_;
    return ItemCount == static_cast<int>(c.dustbinItems.size()) &&
           BoxItemCount == static_cast<int>(c.fixItems.size()) &&
           WhiteDustCount == static_cast<int>(c.whiteDust.size()) &&
           WallDustCount == static_cast<int>(c.wallDust.size()) &&
           FloorDustCount == static_cast<int>(c.floorDust.size());
}

void Room::LevelComplete() {
    hideDustHints();
    TargetIndication->setOpacity(0);
    engine::log("item count%d", ItemCount);
    engine::log("BoxItemCount count%d", BoxItemCount);
    scheduleHints(kHintInterval);
    SoapParticle->stopSystem();
    if (!isComplete() || tag() != Node::kNoTag) return;
    setTag(kCompleteTag);
    // Decoded while the celebration shows.
    engine::Director::instance().pictures().declare(roomPictures(content_.nextLevel));
    setParticle(this, canvasCentre(), true);
    NextButton->runAction(repeatForever(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1.0f))));
}
