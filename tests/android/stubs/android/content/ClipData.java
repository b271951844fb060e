package android.content;

/** Stand-in of Android's class, as far as the game uses it. */
public class ClipData {
    private final android.net.Uri uri;

    private ClipData(android.net.Uri uri) { this.uri = uri; }

    public static ClipData newRawUri(CharSequence label, android.net.Uri uri) { return new ClipData(uri); }

    @Override
    public String toString() { return String.valueOf(uri); }
}
