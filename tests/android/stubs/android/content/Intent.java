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

    public String action;
    public String type;
    public Object data;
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

    public static Intent createChooser(Intent target, CharSequence title) {
        Intent chooser = new Intent().setAction(ACTION_CHOOSER);
        chooser.extras.put(EXTRA_INTENT, target);
        if (title != null) chooser.extras.put(EXTRA_TITLE, title.toString());
        return chooser;
    }

    /** The intent as one line, for the tests to compare. */
    public String describe() {
        StringBuilder out = new StringBuilder(String.valueOf(action));
        if (type != null) out.append(" type=").append(type);
        if (data != null) out.append(" data=").append(data);
        for (Map.Entry<String, Object> e : extras.entrySet()) {
            Object v = e.getValue();
            out.append(' ').append(e.getKey()).append("=[")
               .append(v instanceof Intent ? ((Intent) v).describe() : String.valueOf(v)).append(']');
        }
        return out.toString();
    }
}
