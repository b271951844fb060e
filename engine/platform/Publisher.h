#pragma once
// The publisher's plug-in (consent requests, advert readiness, interstitial adverts), one
// implementation a platform: Android talks to the plug-in's Java object, the desktop has no
// plug-in, tests and `--publisher-sim` get a scripted one. The plug-in sends messages to
// receivers by name (`receiver`, `method`, one string); they are queued from whatever
// thread sends them and handed to the receivers on the main thread at the next frame.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Publisher {
public:
    struct Message {
        std::string receiver;
        std::string method;
        std::string data;
    };
    using Handler = std::function<void(const std::string& data)>;
    // The two messages the plug-in sends, addressed as it addresses them.
    static constexpr const char* kConsentReceiver = "ZelkManager";
    static constexpr const char* kConsentRequest = "ShowGDPRConsent";
    static constexpr const char* kAdvertReceiver = "AdManager";
    static constexpr const char* kInterstitialLoaded = "OnInterstitialLoaded";

    virtual ~Publisher() = default;

    // Creates the plug-in object; false when there is none (no plug-in, or it failed: logged).
    virtual bool CreatePlugin() = 0;
    virtual bool HasPlugin() const = 0;
    // The plug-in class's own locale query; none without the plug-in or when it fails.
    virtual std::optional<std::string> GetLocale() = 0;
    virtual void ShowInterstitial() = 0;

    // A receiver hears its method's messages until removed; one handler per pair.
    void SetReceiver(const std::string& receiver, const std::string& method, Handler handler);
    void RemoveReceiver(const std::string& receiver, const std::string& method);
    // Any thread: the message waits for the next DeliverMessages.
    void Post(Message message);
    // Main thread, once a frame: every queued message to its receiver, in the order sent. A
    // message nobody receives is logged and dropped, as the plug-in cannot be told.
    void DeliverMessages();

    // The app's publisher; a desktop one without plug-in until the app chooses.
    static Publisher& Current();
    static void SetCurrent(std::unique_ptr<Publisher> publisher);

private:
    std::mutex _queueLock;  // the plug-in posts from its own thread
    std::vector<Message> _queue;
    std::map<std::pair<std::string, std::string>, Handler> _receivers;
};

// The platform's publisher (Publisher_Desktop.cpp, Publisher_Android.cpp). On the desktop
// there is no plug-in; with `askForConsent` it asks for consent once, as the plug-in would
// at a first launch, so the consent flow runs on the game's own screen.
std::unique_ptr<Publisher> CreatePlatformPublisher(bool askForConsent);

}  // namespace engine
