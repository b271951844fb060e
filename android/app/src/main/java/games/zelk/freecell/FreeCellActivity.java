package games.zelk.freecell;

import android.content.pm.PackageManager;
import android.content.res.AssetManager;
import android.os.Bundle;
import android.util.Log;

import org.libsdl.app.SDLActivity;

import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;

/**
 * SDL's activity running the game's native code (libmain.so). The game reads its content as
 * files, so the content packed as assets is copied into the app's private storage once per
 * version; the saved data lives beside it, where no other app can reach it. The back key and
 * the lifecycle (pause, resume, quit) reach the game as SDL's events.
 */
public class FreeCellActivity extends SDLActivity {
    private static final String TAG = "FreeCell";
    private static final String CONTENT = "content";

    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_image", "SDL2_ttf", "openal", "main"};
    }

    @Override
    protected String[] getArguments() {
        File files = getFilesDir();
        return new String[] {
            "--data-dir", new File(files, "data").getAbsolutePath(),
            "--content-dir", new File(files, CONTENT).getAbsolutePath(),
        };
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        // Before SDL starts the game's thread, which reads the content at once.
        try {
            unpackContent();
        } catch (IOException e) {
            Log.e(TAG, "the game's content could not be unpacked", e);
        }
        super.onCreate(savedInstanceState);
    }

    private void unpackContent() throws IOException {
        File target = new File(getFilesDir(), CONTENT);
        File stamp = new File(target, ".version");
        String version;
        try {
            version = String.valueOf(getPackageManager().getPackageInfo(getPackageName(), 0).versionCode);
        } catch (PackageManager.NameNotFoundException e) {
            version = "";  // unknown: unpacked afresh at every start
        }
        if (!version.isEmpty() && stamp.exists() && version.equals(readAll(stamp))) return;
        deleteTree(target);
        copyAssets(getAssets(), CONTENT, target);
        try (OutputStream out = new FileOutputStream(stamp)) {
            out.write(version.getBytes("UTF-8"));
        }
    }

    private static void copyAssets(AssetManager assets, String path, File target) throws IOException {
        String[] children = assets.list(path);
        if (children == null || children.length == 0) {
            try (InputStream in = assets.open(path); OutputStream out = new FileOutputStream(target)) {
                byte[] buffer = new byte[64 * 1024];
                for (int n; (n = in.read(buffer)) > 0; ) out.write(buffer, 0, n);
            }
            return;
        }
        if (!target.isDirectory() && !target.mkdirs()) throw new IOException("cannot create " + target);
        for (String child : children) copyAssets(assets, path + "/" + child, new File(target, child));
    }

    private static String readAll(File file) throws IOException {
        try (InputStream in = new java.io.FileInputStream(file)) {
            byte[] bytes = new byte[(int) file.length()];
            int read = in.read(bytes);
            return new String(bytes, 0, Math.max(read, 0), "UTF-8");
        }
    }

    private static void deleteTree(File file) {
        File[] children = file.listFiles();
        if (children != null) for (File child : children) deleteTree(child);
        if (file.exists() && !file.delete()) Log.w(TAG, "cannot delete " + file);
    }
}
