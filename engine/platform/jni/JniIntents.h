#pragma once
// The Android intents the app starts from its activity: the share chooser and the view of an
// address (web page, store page, "mailto:"). Java exceptions are logged; false then.
#include <jni.h>

#include <string_view>

#include "engine/platform/ShareSheet.h"

namespace engine::jni {

bool StartShareChooser(JNIEnv* env, jobject activity, const ShareSheet::Request& request);
bool StartViewIntent(JNIEnv* env, jobject activity, std::string_view address);

}  // namespace engine::jni
