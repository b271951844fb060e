// Android: the publisher's plug-in is a Java object, reached through JNI on SDL's main thread.
#if defined(__ANDROID__)
#include <SDL_system.h>  // SDL_AndroidGetJNIEnv: the environment of SDL's main thread

#include "engine/core/Log.h"
#include "engine/platform/Publisher.h"
#include "engine/platform/jni/JniPublisher.h"

namespace engine {

std::unique_ptr<Publisher> CreatePlatformPublisher(bool /*askForConsent: the plug-in decides*/) {
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    JavaVM* vm = nullptr;
    if (!env || env->GetJavaVM(&vm) != JNI_OK) Log::Error("Publisher: no Java VM; the plug-in is unreachable");
    return std::make_unique<JniPublisher>(vm);
}

}  // namespace engine
#endif
