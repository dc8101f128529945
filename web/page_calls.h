// What the page calls in the game between frames: the game goes to the background while the
// device is held upright (the page shows its "turn your device" picture over it) and comes
// back when it is turned, as an Android activity pauses and resumes.
#pragma once

namespace engine {
class FramePump;
}

namespace web {

// The pump whose game the page's calls reach; null before the game runs.
void setPagePump(engine::FramePump* pump);

}  // namespace web
