/*
 * Wraps the raw JNI calls that fetch an environment, handle exceptions and convert strings. Failed
 * reads an exception's text through ToString, while ToString clears its own failure directly and
 * answers with an empty string, so the two never call each other in a circle.
 */
#include "engine/platform/jni/JniEnv.h"

#include "engine/core/Log.h"

namespace engine::jni {

JNIEnv* EnvFor(JavaVM* vm) {
    if (!vm) return nullptr;
    void* env = nullptr;
    const jint state = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (state == JNI_OK) return static_cast<JNIEnv*>(env);
    if (state == JNI_EDETACHED && vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK)
        return static_cast<JNIEnv*>(env);
    Log::Error("JNI: this thread cannot reach the Java VM");
    return nullptr;
}

bool Failed(JNIEnv* env, std::string_view what) {
    if (!env->ExceptionCheck()) return false;
    Local<jthrowable> thrown(env, env->ExceptionOccurred());
    // The reference is taken first because clearing drops the pending exception. Clearing must
    // then come before FindClass, since JNI forbids most calls while an exception is pending.
    env->ExceptionClear();
    std::string text = "unknown exception";
    if (thrown) {
        Local<jclass> throwable(env, env->FindClass("java/lang/Throwable"));
        jmethodID toString = throwable ? env->GetMethodID(throwable.get(), "toString", "()Ljava/lang/String;") : nullptr;
        if (toString) {
            Local<jstring> described(env, static_cast<jstring>(env->CallObjectMethod(thrown.get(), toString)));
            if (!env->ExceptionCheck() && described) text = ToString(env, described.get());
        }
        // Describing the exception may itself throw: never leave one pending.
        env->ExceptionClear();
    }
    Log::Error(std::string(what) + ": " + text);
    return true;
}

std::string ToString(JNIEnv* env, jstring text) {
    if (!text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) {
        env->ExceptionClear();
        return {};
    }
    std::string copy = chars;
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

// A string_view need not end in a zero byte, which NewStringUTF relies on, hence the copy.
jstring NewString(JNIEnv* env, std::string_view text) { return env->NewStringUTF(std::string(text).c_str()); }

}  // namespace engine::jni
