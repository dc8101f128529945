package android.app;

import android.content.Context;
import android.content.DialogInterface;

// android.app.AlertDialog (API 1) and its Builder: the members the activity's message uses
// (setOnDismissListener is API 17).
public class AlertDialog extends Dialog {
    protected AlertDialog() { throw new RuntimeException("Stub!"); }

    public static class Builder {
        public Builder(Context context) { throw new RuntimeException("Stub!"); }

        public Builder setMessage(CharSequence message) { throw new RuntimeException("Stub!"); }

        public Builder setPositiveButton(int textId, DialogInterface.OnClickListener listener) {
            throw new RuntimeException("Stub!");
        }

        public Builder setOnDismissListener(DialogInterface.OnDismissListener listener) {
            throw new RuntimeException("Stub!");
        }

        public AlertDialog show() { throw new RuntimeException("Stub!"); }
    }
}
