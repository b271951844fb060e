/*
 * Connects the engine to a Java plug-in in both directions. Outgoing calls fetch the thread's
 * environment, look up a method on the plug-in's class and invoke it, with Failed logging and
 * clearing what Java throws. Incoming messages enter through a static native function, which finds
 * its publisher in one shared atomic pointer and posts copies of the strings to it. CreatePlugin
 * has to succeed before the locale or an interstitial can be had.
 */
#include "engine/platform/jni/JniPublisher.h"

#include <atomic>

#include "engine/core/Log.h"
#include "engine/platform/jni/JniEnv.h"

namespace engine {
namespace {

// The publisher the Java side's messages go to. The native method is static, so it reaches
// its publisher through here; set and cleared on the main thread, read on Java's.
std::atomic<Publisher*> messageTarget{nullptr};

void JNICALL SendMessage(JNIEnv* env, jclass, jstring receiver, jstring method, jstring data) {
    Publisher* target = messageTarget.load();
    if (!target) return;
    // ToString copies the characters, so the posted message does not depend on the Java
    // references, which end when this native call returns.
    target->Post({jni::ToString(env, receiver), jni::ToString(env, method), jni::ToString(env, data)});
}

}  // namespace

JniPublisher::JniPublisher(JavaVM* vm) : _vm(vm) {}

JniPublisher::~JniPublisher() {
    // compare_exchange_strong writes the current target into its first argument when the two
    // differ, so it gets a copy of `this`. The target is cleared only if it is still this
    // publisher; one registered later keeps receiving.
    Publisher* self = this;
    messageTarget.compare_exchange_strong(self, nullptr);
    JNIEnv* env = jni::EnvFor(_vm);
    if (!env) return;
    if (_plugin) env->DeleteGlobalRef(_plugin);
    if (_pluginClass) env->DeleteGlobalRef(_pluginClass);
}

bool JniPublisher::RegisterMessages(JNIEnv* env) {
    jni::Local<jclass> messages(env, env->FindClass(kMessagesClass));
    if (jni::Failed(env, "Publisher: no message class " + std::string(kMessagesClass)) || !messages) return false;
    // The name and signature must match the native method declared in Java exactly, or
    // RegisterNatives throws.
    static const JNINativeMethod kSend = {const_cast<char*>("send"),
                                          const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                                          reinterpret_cast<void*>(&SendMessage)};
    env->RegisterNatives(messages.get(), &kSend, 1);
    if (jni::Failed(env, "Publisher: cannot receive the plug-in's messages")) return false;
    messageTarget.store(this);
    return true;
}

bool JniPublisher::CreatePlugin() {
    JNIEnv* env = jni::EnvFor(_vm);
    if (!env) return false;
    // Messages first: the plug-in may send one from its constructor.
    RegisterMessages(env);
    jni::Local<jclass> pluginClass(env, env->FindClass(kPluginClass));
    if (jni::Failed(env, "Publisher: no plug-in class " + std::string(kPluginClass)) || !pluginClass) return false;
    jmethodID constructor = env->GetMethodID(pluginClass.get(), "<init>", "()V");
    if (jni::Failed(env, "Publisher: the plug-in has no constructor without arguments") || !constructor) return false;
    jni::Local<jobject> plugin(env, env->NewObject(pluginClass.get(), constructor));
    if (jni::Failed(env, "Publisher: the plug-in could not be created") || !plugin) return false;
    // Local references do not outlast their native frame or thread, so the kept ones are global,
    // and the destructor deletes them. They are set only after every step has succeeded, so a
    // failed creation leaves HasPlugin false.
    _pluginClass = static_cast<jclass>(env->NewGlobalRef(pluginClass.get()));
    _plugin = env->NewGlobalRef(plugin.get());
    return true;
}

std::optional<std::string> JniPublisher::GetLocale() {
    JNIEnv* env = jni::EnvFor(_vm);
    // The method is static, so the class is enough and no plug-in object is involved.
    if (!env || !_pluginClass) return std::nullopt;
    jmethodID getLocale = env->GetStaticMethodID(_pluginClass, "getLocale", "()Ljava/lang/String;");
    if (jni::Failed(env, "Publisher: the plug-in has no getLocale") || !getLocale) return std::nullopt;
    jni::Local<jstring> locale(env, static_cast<jstring>(env->CallStaticObjectMethod(_pluginClass, getLocale)));
    if (jni::Failed(env, "Publisher: getLocale failed")) return std::nullopt;
    // A null from Java comes out as an empty string, whereas nullopt means that the call could not
    // be made or threw.
    return jni::ToString(env, locale.get());
}

void JniPublisher::ShowInterstitial() {
    JNIEnv* env = jni::EnvFor(_vm);
    if (!env) return;
    if (!_plugin) {
        Log::Error("Publisher: no plug-in to show an interstitial");
        return;
    }
    jmethodID show = env->GetMethodID(_pluginClass, "ShowInterstitial", "()V");
    if (jni::Failed(env, "Publisher: the plug-in has no ShowInterstitial") || !show) return;
    env->CallVoidMethod(_plugin, show);
    // The answer is not needed, but the call is: it logs and clears the exception before other JNI
    // calls follow.
    jni::Failed(env, "Publisher: ShowInterstitial failed");
}

}  // namespace engine
