package org.tidyrooms.game;

import android.app.AlertDialog;
import android.content.DialogInterface;
import android.content.pm.PackageManager;
import android.content.res.AssetManager;
import android.os.Bundle;
import android.util.Log;
import android.view.MotionEvent;
import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.util.concurrent.CountDownLatch;
import org.libsdl.app.SDLActivity;

// The game's activity. SDL's own Android glue (SDLActivity, from SDL2's sources) owns the
// surface and forwards the lifecycle, touches and the back key to the library as SDL events;
// it runs the library's SDL_main on its game thread, where the frame pump draws each frame.
// The five static methods below are the host calls the game makes; each is a place where a
// publisher plugs in their ad and share services. Until then they only log.
public class AppActivity extends SDLActivity {
    private static final String TAG = "TidyRooms";
    private static AppActivity current;
    // Released when the player has read the message about a failed unpack, or the activity ends.
    private final CountDownLatch messageRead = new CountDownLatch(1);

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        current = this;
        super.onCreate(savedInstanceState);
    }

    @Override
    protected void onDestroy() {
        if (current == this) current = null;
        messageRead.countDown();  // SDL's onDestroy waits for its thread, which may be waiting here
        super.onDestroy();
    }

    // SDL's glue sends a cancelled gesture (an edge swipe, a palm the system takes away) on as an
    // up for every finger (SDLSurface.onTouch in SDL 2.26.5); the game hears of the cancel first,
    // so that up is a cancel, never a tap.
    @Override
    public boolean dispatchTouchEvent(MotionEvent event) {
        if (event.getActionMasked() == MotionEvent.ACTION_CANCEL && !mBrokenLibraries)
            nativeSystemCancelledTouch();
        return super.dispatchTouchEvent(event);
    }

    private static native void nativeSystemCancelledTouch();

    // The C++ standard library first, then SDL and its image and sound libraries, then the
    // game: SDLActivity looks SDL_main up in the last one.
    @Override
    protected String[] getLibraries() {
        return new String[] {"c++_shared", "SDL2", "SDL2_image", "SDL2_mixer", "tidyrooms"};
    }

    // The game reads its files from folders: the assets are copied out of the APK once per
    // version, and the settings live in the app's private storage. Called by SDL on its game
    // thread, before SDL_main.
    @Override
    protected String[] getArguments() {
        File assets = new File(getFilesDir(), "assets");
        File data = new File(getFilesDir(), "data");
        data.mkdirs();
        if (!unpackAssets(assets)) {
            // No game on a partial copy: a plain message, and without an asset folder SDL_main
            // refuses to start (the next start copies again).
            Log.e(TAG, "cannot unpack the assets");
            showUnpackMessage();
            return new String[] {"--data", data.getPath()};
        }
        return new String[] {"--assets", assets.getPath(), "--data", data.getPath()};
    }

    private boolean unpackAssets(File target) {
        long version;
        try {
            version = getPackageManager().getPackageInfo(getPackageName(), 0).lastUpdateTime;
        } catch (PackageManager.NameNotFoundException e) {
            // Our own package is always there; without its install time no copy can be stamped.
            Log.e(TAG, "cannot read the package's install time", e);
            return false;
        }
        final AssetManager am = getAssets();
        return AssetUnpacker.unpack(
                new AssetUnpacker.Source() {
                    @Override
                    public String[] list(String path) throws IOException {
                        return am.list(path);
                    }

                    @Override
                    public InputStream open(String path) throws IOException {
                        return am.open(path);
                    }
                },
                target, version);
    }

    // On the UI thread; SDL's thread waits until it is read, since SDL finishes the activity
    // as soon as SDL_main returns.
    private void showUnpackMessage() {
        final AppActivity activity = this;
        runOnUiThread(new Runnable() {
            @Override
            public void run() {
                new AlertDialog.Builder(activity)
                        .setMessage("The game could not be installed on this device. Please free"
                                + " some storage space and start it again.")
                        .setPositiveButton(android.R.string.ok, null)
                        .setOnDismissListener(new DialogInterface.OnDismissListener() {
                            @Override
                            public void onDismiss(DialogInterface dialog) {
                                messageRead.countDown();
                            }
                        })
                        .show();
            }
        });
        try {
            messageRead.await();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    // ---- Host calls from the game (on SDL's game thread; use runOnUiThread for any UI) ----

    // PUBLISHER PLUG-IN POINT: open the publisher's "more games" page.
    public static void openURL() {
        Log.i(TAG, "host call: openURL (no store page plugged in)");
    }

    // PUBLISHER PLUG-IN POINT: load the next interstitial ad.
    public static void requestNewInterstitial() {
        Log.i(TAG, "host call: requestNewInterstitial (no ad service plugged in)");
    }

    // PUBLISHER PLUG-IN POINT: show the loaded interstitial ad.
    public static void ShowFullScreenAd() {
        Log.i(TAG, "host call: ShowFullScreenAd (no ad service plugged in)");
    }

    // PUBLISHER PLUG-IN POINT: show a rewarded video; when it closes, answer with
    // callSetRewardedVideoClosed(true), or (false) when it failed.
    public static void ShowRewardedVideo() {
        Log.i(TAG, "host call: ShowRewardedVideo (no ad service plugged in)");
    }

    // PUBLISHER PLUG-IN POINT: share the picture the game has just saved as
    // <files>/data/imageNameToSave.png (through a FileProvider and a share intent).
    public static void openShare() {
        Log.i(TAG, "host call: openShare (no share service plugged in)");
    }

    // ---- The host's answers, back to the game ----

    // A banner loaded (true: the game squeezes its view to leave room) or failed (false).
    public static native void callScaleMyView(boolean result);

    // The rewarded video closed (true) or failed (false).
    public static native void callSetRewardedVideoClosed(boolean result);
}
