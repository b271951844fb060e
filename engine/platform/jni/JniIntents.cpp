/*
 * Builds Android intents through JNI reflection and starts them from the given activity, once for
 * sharing text with an optional picture and once for viewing an address. Both paths look up the
 * Intent class, fill an intent step by step and end in the same start helper. Each step that fails
 * returns false at once, so a half-filled intent is not started. No state is kept between calls:
 * classes and method ids are looked up anew each time, and the Local wrappers release the
 * references on every return path.
 */
#include "engine/platform/jni/JniIntents.h"

#include <string>

#include "engine/platform/jni/JniEnv.h"

namespace engine::jni {
namespace {

constexpr const char* kIntent = "android/content/Intent";
// A field signature needs the L…; form, while FindClass takes the bare slash form used for
// kIntent.
constexpr const char* kString = "Ljava/lang/String;";

// A static String field of Intent (ACTION_SEND, EXTRA_TEXT, …).
Local<jstring> IntentConstant(JNIEnv* env, jclass intent, const char* name) {
    jfieldID field = env->GetStaticFieldID(intent, name, kString);
    // A missing field leaves a Java exception pending; Failed clears it, so the caller may go on
    // making JNI calls and has only to test for null. Local can't be copied, so the braces build
    // the result directly in the caller's place.
    if (Failed(env, std::string("Intent.") + name) || !field) return {env, nullptr};
    return {env, static_cast<jstring>(env->GetStaticObjectField(intent, field))};
}

Local<jobject> ParseUri(JNIEnv* env, std::string_view text) {
    Local<jclass> uri(env, env->FindClass("android/net/Uri"));
    if (Failed(env, "android.net.Uri") || !uri) return {env, nullptr};
    jmethodID parse = env->GetStaticMethodID(uri.get(), "parse", "(Ljava/lang/String;)Landroid/net/Uri;");
    if (Failed(env, "Uri.parse") || !parse) return {env, nullptr};
    Local<jstring> jtext(env, NewString(env, text));
    Local<jobject> parsed(env, env->CallStaticObjectMethod(uri.get(), parse, jtext.get()));
    if (Failed(env, "Uri.parse")) return {env, nullptr};
    // `parsed` deletes its reference when this function ends, so the caller gets a second one of
    // its own. If parse gave null, NewLocalRef gives null too and the result tests false.
    return {env, env->NewLocalRef(parsed.get())};
}

// The picture goes through the app's FileProvider (games.zelk.freecell.SharedFiles): a
// content:// address with read permission granted to the app that receives it.
bool AttachPicture(JNIEnv* env, jobject activity, jobject send, const std::string& path) {
    // FindClass sees the app's own classes only through the class loader of the Java code calling
    // in. On a thread attached from native code it searches the system loader, and this lookup
    // would end in false.
    Local<jclass> sharedFiles(env, env->FindClass("games/zelk/freecell/SharedFiles"));
    if (Failed(env, "games.zelk.freecell.SharedFiles") || !sharedFiles) return false;
    jmethodID attach = env->GetStaticMethodID(sharedFiles.get(), "attach",
                                              "(Landroid/app/Activity;Landroid/content/Intent;Ljava/lang/String;)V");
    if (Failed(env, "SharedFiles.attach") || !attach) return false;
    Local<jstring> jpath(env, NewString(env, path));
    env->CallStaticVoidMethod(sharedFiles.get(), attach, activity, send, jpath.get());
    // `attach` returns void, so an exception is its only sign of failure.
    return !Failed(env, "SharedFiles.attach");
}

// Looks the method up on the activity's own class, which also finds it when inherited. When no
// installed app handles the intent, startActivity throws ActivityNotFoundException, which comes
// back as false here.
bool StartActivity(JNIEnv* env, jobject activity, jobject intent) {
    Local<jclass> activityClass(env, env->GetObjectClass(activity));
    jmethodID start = env->GetMethodID(activityClass.get(), "startActivity", "(Landroid/content/Intent;)V");
    if (Failed(env, "Activity.startActivity") || !start) return false;
    env->CallVoidMethod(activity, start, intent);
    return !Failed(env, "Activity.startActivity");
}

}  // namespace

bool StartShareChooser(JNIEnv* env, jobject activity, const ShareSheet::Request& request) {
    Local<jclass> intentClass(env, env->FindClass(kIntent));
    if (Failed(env, "android.content.Intent") || !intentClass) return false;
    jmethodID constructor = env->GetMethodID(intentClass.get(), "<init>", "()V");
    jmethodID setAction = env->GetMethodID(intentClass.get(), "setAction", "(Ljava/lang/String;)Landroid/content/Intent;");
    jmethodID setType = env->GetMethodID(intentClass.get(), "setType", "(Ljava/lang/String;)Landroid/content/Intent;");
    // putExtra has many overloads; this signature picks the one taking a String value, so it
    // serves both the text and the subject.
    jmethodID putText = env->GetMethodID(intentClass.get(), "putExtra",
                                         "(Ljava/lang/String;Ljava/lang/String;)Landroid/content/Intent;");
    jmethodID createChooser = env->GetStaticMethodID(
        intentClass.get(), "createChooser", "(Landroid/content/Intent;Ljava/lang/CharSequence;)Landroid/content/Intent;");
    if (Failed(env, "Intent methods") || !constructor || !setAction || !setType || !putText || !createChooser)
        return false;

    Local<jobject> intent(env, env->NewObject(intentClass.get(), constructor));
    if (Failed(env, "new Intent") || !intent) return false;
    // The builder methods return the intent itself: the local references they hand back go.
    auto call = [&](jmethodID method, auto... args) {
        Local<jobject> self(env, env->CallObjectMethod(intent.get(), method, args...));
        return !Failed(env, "Intent");
    };
    Local<jstring> actionSend = IntentConstant(env, intentClass.get(), "ACTION_SEND");
    Local<jstring> plainText(env, NewString(env, "text/plain"));
    // Plain text also when a picture goes with it.
    if (!actionSend || !call(setAction, actionSend.get()) || !call(setType, plainText.get())) return false;
    // An empty path means a share of text alone. With a path, a picture that can't be attached
    // ends the whole share rather than sending the text without it.
    if (!request.imagePath.empty() && !AttachPicture(env, activity, intent.get(), request.imagePath)) return false;
    Local<jstring> extraText = IntentConstant(env, intentClass.get(), "EXTRA_TEXT");
    Local<jstring> text(env, NewString(env, ShareSheet::SharedText(request)));
    if (!extraText || !call(putText, extraText.get(), text.get())) return false;
    // Stays null for an empty subject: the extra is then skipped, and the chooser below gets a
    // null title. Otherwise the one string serves as both the extra and the title.
    Local<jstring> subject(env, request.subject.empty() ? nullptr : NewString(env, request.subject));
    if (subject) {
        Local<jstring> extraSubject = IntentConstant(env, intentClass.get(), "EXTRA_SUBJECT");
        if (!extraSubject || !call(putText, extraSubject.get(), subject.get())) return false;
    }
    Local<jobject> chooser(env, env->CallStaticObjectMethod(intentClass.get(), createChooser, intent.get(), subject.get()));
    if (Failed(env, "Intent.createChooser") || !chooser) return false;
    // The chooser is started, not the intent it wraps. True means only that the start raised no
    // exception, not that the user shared anything.
    return StartActivity(env, activity, chooser.get());
}

bool StartViewIntent(JNIEnv* env, jobject activity, std::string_view address) {
    Local<jclass> intentClass(env, env->FindClass(kIntent));
    if (Failed(env, "android.content.Intent") || !intentClass) return false;
    // This constructor sets action and data together, so no setter calls are needed.
    jmethodID constructor = env->GetMethodID(intentClass.get(), "<init>", "(Ljava/lang/String;Landroid/net/Uri;)V");
    if (Failed(env, "Intent(String, Uri)") || !constructor) return false;
    Local<jstring> actionView = IntentConstant(env, intentClass.get(), "ACTION_VIEW");
    Local<jobject> uri = ParseUri(env, address);
    // Both values are tested together: a failure in the first has already cleared its exception,
    // so parsing the address after it is still allowed.
    if (!actionView || !uri) return false;
    Local<jobject> intent(env, env->NewObject(intentClass.get(), constructor, actionView.get(), uri.get()));
    if (Failed(env, "new Intent") || !intent) return false;
    return StartActivity(env, activity, intent.get());
}

}  // namespace engine::jni
