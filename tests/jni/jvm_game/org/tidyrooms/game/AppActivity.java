package org.tidyrooms.game;

// The game library's host class as the JVM test sees it: the five host calls note each call (and
// openURL can be told to throw), and the native methods are the library's lifecycle, input and
// callbacks, bound by System.loadLibrary from the library's exported names.
public class AppActivity {
    public static final StringBuilder calls = new StringBuilder();
    // The next this many openURL calls throw, as a host whose browser is missing would.
    public static int openUrlFailures = 0;

    public static void openURL() {
        calls.append("openURL;");
        if (openUrlFailures > 0) {
            --openUrlFailures;
            throw new IllegalStateException("no browser here");
        }
    }

    public static void requestNewInterstitial() { calls.append("requestNewInterstitial;"); }

    public static void ShowFullScreenAd() { calls.append("ShowFullScreenAd;"); }

    public static void ShowRewardedVideo() { calls.append("ShowRewardedVideo;"); }

    public static void openShare() { calls.append("openShare;"); }

    // The host's answers.
    public static native void callScaleMyView(boolean result);

    public static native void callSetRewardedVideoClosed(boolean result);

    // Settings for the next nativeCreated.
    public static native void nativeSetSeed(long seed);

    public static native void nativeSetFixedStep(boolean on);

    public static native boolean nativeSetLogFile(String path);

    // The lifecycle, one frame, and input: a pointer's id and its place in view pixels (origin
    // top left).
    public static native boolean nativeCreated(int width, int height, String writableFolder,
                                               String assetFolder);

    public static native void nativeDestroyed();

    public static native boolean nativeFrame();

    public static native void nativeTouchDown(int id, float x, float y);

    public static native void nativeTouchMove(int id, float x, float y);

    public static native void nativeTouchUp(int id, float x, float y);

    public static native void nativeTouchCancel(int id, float x, float y);

    public static native void nativeBackKey();

    public static native void nativePause();

    public static native void nativeResume();
}
