package android.content.pm;

/** Signature stand-in for compiling the app's Java sources without the Android SDK. */
public class PackageInfo {
    public int versionCode;
}
