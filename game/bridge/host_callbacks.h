// The two answers the host activity sends back. The JNI exports and the desktop host both end
// here; they must be called on the game's main thread.
#pragma once

// The host loaded a banner (true) or failed to (false).
void callScaleMyView(bool result);
// The rewarded video was closed (true) or failed (false).
void callSetRewardedVideoClosed(bool result);
