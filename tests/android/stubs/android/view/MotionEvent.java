package android.view;

// android.view.MotionEvent (API 1; getActionMasked API 8): what the activity reads of a touch.
public final class MotionEvent {
    public static final int ACTION_CANCEL = 3;

    private MotionEvent() { throw new RuntimeException("Stub!"); }

    public final int getActionMasked() { throw new RuntimeException("Stub!"); }
}
