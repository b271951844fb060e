package android.os;

/** Signature stand-in for compiling the app's Java sources without the Android SDK. */
public class Bundle {}
