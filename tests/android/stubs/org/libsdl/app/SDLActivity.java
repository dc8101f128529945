package org.libsdl.app;

import android.app.Activity;
import android.os.Bundle;

// SDL 2.26.5's org.libsdl.app.SDLActivity (android-project/.../SDLActivity.java): the members a
// subclass overrides, with SDL's signatures. (SDL's class also implements
// View.OnSystemUiVisibilityChangeListener, which the game's activity does not use.)
public class SDLActivity extends Activity {
    public SDLActivity() { throw new RuntimeException("Stub!"); }

    // True until SDL has loaded every library of getLibraries().
    public static boolean mBrokenLibraries = true;

    // The path of the shared object that holds SDL_main (by default the last of getLibraries()).
    protected String getMainSharedObject() { throw new RuntimeException("Stub!"); }

    protected String getMainFunction() { throw new RuntimeException("Stub!"); }

    // The libraries SDL loads, in order, before it starts the native thread.
    protected String[] getLibraries() { throw new RuntimeException("Stub!"); }

    // The arguments SDL_main receives after the program's name.
    protected String[] getArguments() { throw new RuntimeException("Stub!"); }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        throw new RuntimeException("Stub!");
    }

    @Override
    protected void onDestroy() {
        throw new RuntimeException("Stub!");
    }
}
