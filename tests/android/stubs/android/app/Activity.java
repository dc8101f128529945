package android.app;

import android.os.Bundle;
import android.view.ContextThemeWrapper;
import android.view.MotionEvent;

// android.app.Activity (API 1): the lifecycle methods SDLActivity overrides, protected.
public class Activity extends ContextThemeWrapper {
    public Activity() { throw new RuntimeException("Stub!"); }

    protected void onCreate(Bundle savedInstanceState) { throw new RuntimeException("Stub!"); }

    protected void onDestroy() { throw new RuntimeException("Stub!"); }

    public final void runOnUiThread(Runnable action) { throw new RuntimeException("Stub!"); }

    public boolean dispatchTouchEvent(MotionEvent ev) { throw new RuntimeException("Stub!"); }
}
