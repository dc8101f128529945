// The game's only door to the host activity: fire-and-forget static calls; the host answers
// later through the callbacks in host_callbacks.h.
#pragma once

class BridgeClass {
public:
    static void openURL();
    static void RequestFullScreenAd();
    static void ShowFullScreenAd();
    // Stores "isVideoClosed" = false before asking the host.
    static void ShowRewardedVideo();
    // Renders the running scene to "imageNameToSave.png" in the writable folder, then asks the
    // host to share it.
    static void openShareDialog();
    // Shrinks the running scene vertically to leave room for a banner.
    static void scaleMyView();
};
