package android.content;

import java.util.LinkedHashMap;
import java.util.Map;

/** Stand-in of Android's class: keeps what the game put in, for the tests to read. */
public class Intent {
    public static final String ACTION_SEND = "android.intent.action.SEND";
    public static final String ACTION_VIEW = "android.intent.action.VIEW";
    public static final String ACTION_CHOOSER = "android.intent.action.CHOOSER";
    public static final String EXTRA_TEXT = "android.intent.extra.TEXT";
    public static final String EXTRA_STREAM = "android.intent.extra.STREAM";
    public static final String EXTRA_SUBJECT = "android.intent.extra.SUBJECT";
    public static final String EXTRA_INTENT = "android.intent.extra.INTENT";
    public static final String EXTRA_TITLE = "android.intent.extra.TITLE";
    public static final int FLAG_GRANT_READ_URI_PERMISSION = 1;

    public String action;
    public String type;
    public Object data;
    public int flags;
    public ClipData clip;
    public final Map<String, Object> extras = new LinkedHashMap<>();

    public Intent() {}

    public Intent(String action, android.net.Uri uri) {
        this.action = action;
        this.data = uri;
    }

    public Intent setAction(String action) { this.action = action; return this; }
    public Intent setType(String type) { this.type = type; return this; }
    public Intent putExtra(String name, String value) { extras.put(name, value); return this; }
    public Intent putExtra(String name, android.os.Parcelable value) { extras.put(name, value); return this; }
    public Intent addFlags(int flags) { this.flags |= flags; return this; }
    public void setClipData(ClipData clip) { this.clip = clip; }

    public static Intent createChooser(Intent target, CharSequence title) {
        Intent chooser = new Intent().setAction(ACTION_CHOOSER);
        chooser.extras.put(EXTRA_INTENT, target);
        if (title != null) chooser.extras.put(EXTRA_TITLE, title.toString());
        // As Android's: the target's clip and read grant go on the chooser too.
        chooser.clip = target.clip;
        chooser.flags |= target.flags & FLAG_GRANT_READ_URI_PERMISSION;
        return chooser;
    }

    /** The intent as one line, for the tests to compare. */
    public String describe() {
        StringBuilder out = new StringBuilder(String.valueOf(action));
        if (type != null) out.append(" type=").append(type);
        if (data != null) out.append(" data=").append(data);
        if (flags != 0) out.append(" flags=").append(flags);
        if (clip != null) out.append(" clip=").append(clip);
        for (Map.Entry<String, Object> e : extras.entrySet()) {
            Object v = e.getValue();
            out.append(' ').append(e.getKey()).append("=[")
               .append(v instanceof Intent ? ((Intent) v).describe() : String.valueOf(v)).append(']');
        }
        return out.toString();
    }
}
