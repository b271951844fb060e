package androidx.core.content;

/** Stand-in of AndroidX's class: the address it would give, for the tests to read. */
public class FileProvider {
    public static android.net.Uri getUriForFile(android.content.Context context, String authority, java.io.File file) {
        return android.net.Uri.parse("content://" + authority + "/data/" + file.getName());
    }
}
