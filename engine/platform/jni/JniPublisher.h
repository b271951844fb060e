#pragma once
// The publisher plug-in reached through JNI: the object of the plug-in class, its static
// locale query and its interstitial call. The plug-in's messages come in through the native
// method `send(String receiver, String method, String data)` of the app's Java class
// `games.zelk.freecell.PluginMessages`, on whatever Java thread the plug-in uses; they are
// queued and delivered at the next frame. One publisher at a time receives them.
#include <jni.h>

#include <string>

#include "engine/platform/Publisher.h"

namespace engine {

class JniPublisher final : public Publisher {
public:
    static constexpr const char* kPluginClass = "games/zelk/android/ZelkManager";
    static constexpr const char* kMessagesClass = "games/zelk/freecell/PluginMessages";

    // `vm` is the process's Java VM; the calls are made on the calling (main) thread.
    explicit JniPublisher(JavaVM* vm);
    ~JniPublisher() override;
    JniPublisher(const JniPublisher&) = delete;
    JniPublisher& operator=(const JniPublisher&) = delete;

    bool CreatePlugin() override;
    bool HasPlugin() const override { return _plugin != nullptr; }
    std::optional<std::string> GetLocale() override;
    void ShowInterstitial() override;

private:
    bool RegisterMessages(JNIEnv* env);

    JavaVM* _vm;
    jclass _pluginClass = nullptr;  // global references
    jobject _plugin = nullptr;
};

}  // namespace engine
