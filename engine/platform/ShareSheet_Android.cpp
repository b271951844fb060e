// Android shares through the system's chooser, started from SDL's activity.
#if defined(__ANDROID__)
#include "engine/platform/AndroidActivity.h"
#include "engine/platform/ShareSheet.h"
#include "engine/platform/jni/JniIntents.h"

namespace engine {

ShareSheet::Outcome ShareSheet::Share(const Request& request) {
    android::Activity activity;
    if (activity && jni::StartShareChooser(activity.env, activity.activity, request)) return Outcome::SheetOpened;
    return Outcome::Failed;
}

}  // namespace engine
#endif
