// Android opens addresses with a view intent from SDL's activity.
#if defined(__ANDROID__)
#include "engine/platform/AddressOpener.h"
#include "engine/platform/AndroidActivity.h"
#include "engine/platform/jni/JniIntents.h"

namespace engine {

bool OpenAddressWithSystem(const std::string& address) {
    android::Activity activity;
    return activity && jni::StartViewIntent(activity.env, activity.activity, address);
}

}  // namespace engine
#endif
