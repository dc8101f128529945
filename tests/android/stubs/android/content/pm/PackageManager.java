package android.content.pm;

import android.util.AndroidException;

// android.content.pm.PackageManager (API 1). getPackageInfo throws the checked
// NameNotFoundException, which a caller must catch or declare.
public abstract class PackageManager {
    public PackageManager() { throw new RuntimeException("Stub!"); }

    public static class NameNotFoundException extends AndroidException {
        public NameNotFoundException() { throw new RuntimeException("Stub!"); }

        public NameNotFoundException(String name) { throw new RuntimeException("Stub!"); }
    }

    public abstract PackageInfo getPackageInfo(String packageName, int flags)
        throws NameNotFoundException;
}
