package android.app;

import android.content.DialogInterface;

// android.app.Dialog (API 1): AlertDialog's parent.
public class Dialog implements DialogInterface {
    protected Dialog() { throw new RuntimeException("Stub!"); }

    @Override
    public void cancel() { throw new RuntimeException("Stub!"); }

    @Override
    public void dismiss() { throw new RuntimeException("Stub!"); }
}
