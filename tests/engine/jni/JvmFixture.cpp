/*
 * Starts a JVM on first use and shares it between all tests, with helpers to reach static members
 * of the Java test classes. SetUp routes error lines into the test's own list and resets the
 * plug-in's state; TearDown removes that route and checks that no Java exception is pending. The
 * helpers look classes up by name and release each class reference, since native test code never
 * returns to Java to have them released.
 */
#include "tests/engine/jni/JvmFixture.h"

#include <cstdlib>

#include "engine/core/Log.h"

JavaVM* JvmFixture::Vm() {
    // A static local runs its initializer once, so later calls get the same JVM.
    static JavaVM* vm = [] {
        // The options point into this string, so it must live until JNI_CreateJavaVM has returned.
        std::string classPath = std::string("-Djava.class.path=") + FREECELL_JNI_TEST_CLASSES;
        JavaVMOption options[] = {{classPath.data(), nullptr}, {const_cast<char*>("-Xrs"), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
            ADD_FAILURE() << "cannot start a JVM";
            std::abort();
        }
        return created;
    }();
    return vm;
}

JNIEnv* JvmFixture::Env() {
    // Stays null on a thread that is not attached to the JVM. The thread that created it is
    // attached already.
    void* env = nullptr;
    Vm()->GetEnv(&env, JNI_VERSION_1_8);
    return static_cast<JNIEnv*>(env);
}

void JvmFixture::SetUp() {
    // The sink holds this, so TearDown must remove it before the fixture is destroyed.
    engine::Log::SetSink([this](engine::Log::Level level, std::string_view line) {
        if (level == engine::Log::Level::Error) errors.emplace_back(line);
    });
    CallStatic("games/zelk/android/ZelkManager", "reset");
}

void JvmFixture::TearDown() {
    engine::Log::SetSink({});
    EXPECT_FALSE(Env()->ExceptionCheck()) << "a Java exception was left pending";
}

int JvmFixture::StaticInt(const char* className, const char* field) {
    JNIEnv* env = Env();
    jclass c = env->FindClass(className);
    const int value = env->GetStaticIntField(c, env->GetStaticFieldID(c, field, "I"));
    env->DeleteLocalRef(c);
    return value;
}

void JvmFixture::SetStaticBool(const char* className, const char* field, bool value) {
    JNIEnv* env = Env();
    jclass c = env->FindClass(className);
    env->SetStaticBooleanField(c, env->GetStaticFieldID(c, field, "Z"), value);
    env->DeleteLocalRef(c);
}

void JvmFixture::CallStatic(const char* className, const char* method) {
    JNIEnv* env = Env();
    jclass c = env->FindClass(className);
    env->CallStaticVoidMethod(c, env->GetStaticMethodID(c, method, "()V"));
    ASSERT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(c);
}
