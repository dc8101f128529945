package android.content;

import android.content.pm.PackageManager;
import android.content.res.AssetManager;
import java.io.File;

// android.content.Context (API 1): the members the activity reaches through Activity.
public abstract class Context {
    public Context() { throw new RuntimeException("Stub!"); }

    public abstract AssetManager getAssets();

    public abstract PackageManager getPackageManager();

    public abstract String getPackageName();

    public abstract File getFilesDir();
}
