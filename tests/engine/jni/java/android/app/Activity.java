package android.app;

import android.content.Intent;

/** Stand-in of Android's class: remembers the intents it was asked to start. */
public class Activity {
    public static boolean failStart;
    public Intent lastStarted;

    public void startActivity(Intent intent) {
        if (failStart) throw new RuntimeException("android.content.ActivityNotFoundException: no app for " + intent.action);
        lastStarted = intent;
    }

    public String lastStartedText() { return lastStarted == null ? "" : lastStarted.describe(); }
}
