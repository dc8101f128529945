package org.tidyrooms.game;

// Stands in for the game's host activity in the JNI tests: the static methods the game calls
// note each call, and the two native callbacks are called from Java as the activity would.
public class AppActivity {
    public static String calls = "";

    public static void openURL() { calls += "openURL;"; }

    public static void requestNewInterstitial() { calls += "requestNewInterstitial;"; }

    public static void ShowFullScreenAd() { calls += "ShowFullScreenAd;"; }

    public static void ShowRewardedVideo() { calls += "ShowRewardedVideo;"; }

    public static void openShare() { calls += "openShare;"; }

    public static native void callScaleMyView(boolean result);

    public static native void callSetRewardedVideoClosed(boolean result);

    // The activity's answers: a banner loaded, a rewarded video closed.
    public static void bannerLoaded(boolean result) { callScaleMyView(result); }

    public static void videoClosed(boolean result) { callSetRewardedVideoClosed(result); }
}
