package org.libsdl.app;

/** Signature stand-in of SDL's activity (its real source comes with SDL's, see the README). */
public class SDLActivity extends android.app.Activity {
    protected String[] getLibraries() { return new String[0]; }
    protected String[] getArguments() { return new String[0]; }
    protected void onCreate(android.os.Bundle savedInstanceState) {}
}
