#pragma once
// Small tools for calling Java from C++: the calling thread's environment, Java exceptions
// turned into logged errors, and local references released at the end of a scope.
#include <jni.h>

#include <string>
#include <string_view>

namespace engine::jni {

// The environment of the calling thread, attaching it to the VM when it is not yet; null
// (logged) when the VM refuses.
JNIEnv* EnvFor(JavaVM* vm);

// When a Java exception is pending: logs "<what>: <the exception's text>", clears it and
// answers true. Every call into Java is followed by one of these, so a throwing plug-in never
// takes the app down.
bool Failed(JNIEnv* env, std::string_view what);

std::string ToString(JNIEnv* env, jstring text);
// A new Java string from UTF-8 (modified UTF-8 is what NewStringUTF reads; the texts here are
// plain addresses and messages).
jstring NewString(JNIEnv* env, std::string_view text);

// Deletes a local reference when it goes out of scope.
template <class T>
class Local {
public:
    Local(JNIEnv* env, T ref) : _env(env), _ref(ref) {}
    ~Local() {
        if (_ref) _env->DeleteLocalRef(_ref);
    }
    Local(const Local&) = delete;
    Local& operator=(const Local&) = delete;
    T get() const { return _ref; }
    explicit operator bool() const { return _ref != nullptr; }

private:
    JNIEnv* _env;
    T _ref;
};

}  // namespace engine::jni
