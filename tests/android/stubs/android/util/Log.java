package android.util;

/** Signature stand-in for compiling the app's Java sources without the Android SDK. */
public final class Log {
    public static int e(String tag, String message, Throwable error) { return 0; }
    public static int w(String tag, String message) { return 0; }
}
