package android;

// android.R (API 1): the system's own strings (android.R.string.ok = 0x0104000a).
public final class R {
    public static final class string {
        public static final int ok = 0x0104000a;
    }
}
