package android.os;

/** Stand-in of Android's interface, as far as the game uses it. */
public interface Parcelable {}
