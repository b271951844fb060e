package games.zelk.freecell;

import android.app.Activity;
import android.content.ClipData;
import android.content.Intent;
import android.net.Uri;
import androidx.core.content.FileProvider;
import java.io.File;

/**
 * Files the game hands to other apps (the picture of a share). They go as content:// addresses
 * of the app's FileProvider, readable by the receiving app only: a file:// address throws
 * FileUriExposedException from Android 7 on, and the app's files are private.
 */
public final class SharedFiles {
    private SharedFiles() {}

    /** The provider's authority, as the manifest declares it. */
    static String authority(Activity activity) { return activity.getPackageName() + ".files"; }

    /** Puts the file at `path` into the send intent as its stream, with read permission granted. */
    public static void attach(Activity activity, Intent send, String path) {
        Uri uri = FileProvider.getUriForFile(activity, authority(activity), new File(path));
        send.putExtra(Intent.EXTRA_STREAM, uri);
        // The chooser passes the grant on to the app chosen through the clip.
        send.setClipData(ClipData.newRawUri("", uri));
        send.addFlags(Intent.FLAG_GRANT_READ_URI_PERMISSION);
    }
}
