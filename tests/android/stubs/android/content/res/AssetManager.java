package android.content.res;

/** Signature stand-in for compiling the app's Java sources without the Android SDK. */
public final class AssetManager {
    public String[] list(String path) throws java.io.IOException { return new String[0]; }
    public java.io.InputStream open(String path) throws java.io.IOException { throw new java.io.IOException(path); }
}
