package games.zelk.freecell;

/**
 * How the publisher's plug-in speaks to the game: a message to a receiver by name ("ZelkManager",
 * "AdManager"), a method name and one string. Any thread may send; the game queues the message
 * and hands it to its receiver on the game's main thread at the next frame.
 */
public final class PluginMessages {
    private PluginMessages() {}

    /** Registered by the native side when the game creates the plug-in. */
    public static native void send(String receiver, String method, String data);
}
