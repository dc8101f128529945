package org.tidyrooms.game;

import android.content.pm.PackageManager;
import android.content.res.AssetManager;
import android.os.Bundle;
import android.util.Log;
import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import org.libsdl.app.SDLActivity;

// The game's activity. SDL's own Android glue (SDLActivity, from SDL2's sources) owns the
// surface and forwards the lifecycle, touches and the back key to the library as SDL events;
// it runs the library's SDL_main on its game thread, where the frame pump draws each frame.
// The five static methods below are the host calls the game makes; each is a place where a
// publisher plugs in their ad and share services. Until then they only log.
public class AppActivity extends SDLActivity {
    private static final String TAG = "TidyRooms";
    private static AppActivity current;

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        current = this;
        super.onCreate(savedInstanceState);
    }

    @Override
    protected void onDestroy() {
        if (current == this) current = null;
        super.onDestroy();
    }

    // The C++ standard library first, then SDL and its image and sound libraries, then the
    // game: SDLActivity looks SDL_main up in the last one.
    @Override
    protected String[] getLibraries() {
        return new String[] {"c++_shared", "SDL2", "SDL2_image", "SDL2_mixer", "tidyrooms"};
    }

    // The game reads its files from folders: the assets are copied out of the APK once per
    // version, and the settings live in the app's private storage.
    @Override
    protected String[] getArguments() {
        File assets = new File(getFilesDir(), "assets");
        File data = new File(getFilesDir(), "data");
        try {
            unpackAssets(assets);
        } catch (IOException | PackageManager.NameNotFoundException e) {
            Log.e(TAG, "cannot unpack the assets", e);
        }
        data.mkdirs();
        return new String[] {"--assets", assets.getPath(), "--data", data.getPath()};
    }

    private void unpackAssets(File target)
            throws IOException, PackageManager.NameNotFoundException {
        long version = getPackageManager().getPackageInfo(getPackageName(), 0).lastUpdateTime;
        File stamp = new File(target, ".unpacked-" + version);
        if (stamp.exists()) return;
        copyAssetFolder(getAssets(), "", target);
        stamp.createNewFile();
    }

    private static void copyAssetFolder(AssetManager am, String path, File target)
            throws IOException {
        String[] names = am.list(path);
        if (names == null || names.length == 0) {
            target.getParentFile().mkdirs();
            try (InputStream in = am.open(path); OutputStream out = new FileOutputStream(target)) {
                byte[] buffer = new byte[64 * 1024];
                for (int n; (n = in.read(buffer)) > 0;) out.write(buffer, 0, n);
            }
            return;
        }
        target.mkdirs();
        for (String name : names)
            copyAssetFolder(am, path.isEmpty() ? name : path + "/" + name, new File(target, name));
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
