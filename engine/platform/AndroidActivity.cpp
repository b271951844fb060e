/*
 * Fetches SDL's JNI environment and activity as a pair, and deletes the activity's local reference
 * on destruction so repeated use does not pile up references.
 */
#if defined(__ANDROID__)
#include "engine/platform/AndroidActivity.h"

#include <SDL_system.h>

#include "engine/core/Log.h"

namespace engine::android {

Activity::Activity()
    : env(static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv())), activity(static_cast<jobject>(SDL_AndroidGetActivity())) {
    if (!env || !activity) Log::Error("Android: SDL's activity is not reachable");
}

Activity::~Activity() {
    if (env && activity) env->DeleteLocalRef(activity);
}

}  // namespace engine::android
#endif
