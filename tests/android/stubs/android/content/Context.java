package android.content;

/** Stand-in of Android's class, as far as the game uses it. */
public class Context {
    public String getPackageName() { return "games.zelk.freecell"; }
}
