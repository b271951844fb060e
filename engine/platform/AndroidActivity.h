#pragma once
// Android only: SDL's activity and the main thread's JNI environment, for the intents.
#if defined(__ANDROID__)
#include <jni.h>

namespace engine::android {

struct Activity {
    JNIEnv* env = nullptr;
    jobject activity = nullptr;  // a local reference, released with this
    Activity();
    ~Activity();
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;
    explicit operator bool() const { return env && activity; }
};

}  // namespace engine::android
#endif
