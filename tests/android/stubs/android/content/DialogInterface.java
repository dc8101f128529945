package android.content;

// android.content.DialogInterface (API 1): the dismiss listener the activity's message uses.
public interface DialogInterface {
    void cancel();

    void dismiss();

    interface OnClickListener {
        void onClick(DialogInterface dialog, int which);
    }

    interface OnDismissListener {
        void onDismiss(DialogInterface dialog);
    }
}
