package android.util;

// android.util.AndroidException (API 1): a checked exception.
public class AndroidException extends Exception {
    public AndroidException() { throw new RuntimeException("Stub!"); }

    public AndroidException(String name) { throw new RuntimeException("Stub!"); }
}
