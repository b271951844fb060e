package android.app;

import android.content.Intent;

/**
 * Stand-in of Android's class: remembers the intents it was asked to start, and has the
 * signatures the app's activity uses.
 */
public class Activity extends android.content.Context {
    public java.io.File getFilesDir() { return new java.io.File("."); }
    public android.content.res.AssetManager getAssets() { return null; }
    public android.content.pm.PackageManager getPackageManager() { return null; }

    public static boolean failStart;
    public Intent lastStarted;

    public void startActivity(Intent intent) {
        if (failStart) throw new RuntimeException("android.content.ActivityNotFoundException: no app for " + intent.action);
        lastStarted = intent;
    }

    public String lastStartedText() { return lastStarted == null ? "" : lastStarted.describe(); }
}
