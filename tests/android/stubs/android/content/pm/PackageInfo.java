package android.content.pm;

// android.content.pm.PackageInfo (API 1; lastUpdateTime and firstInstallTime since API 9).
public class PackageInfo {
    public String packageName;
    public String versionName;
    public long firstInstallTime;
    public long lastUpdateTime;

    public PackageInfo() { throw new RuntimeException("Stub!"); }
}
