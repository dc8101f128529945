package android.os;

// android.os.Bundle (API 1): only passed through to Activity.onCreate.
public final class Bundle {
    public Bundle() { throw new RuntimeException("Stub!"); }
}
