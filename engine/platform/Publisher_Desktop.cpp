// The desktop has no publisher plug-in: no adverts, and consent is asked on the game's own
// screen when the window build starts.
#if !defined(__ANDROID__)
#include "engine/core/Log.h"
#include "engine/platform/Publisher.h"

namespace engine {
namespace {

struct DesktopPublisher final : Publisher {
    explicit DesktopPublisher(bool askForConsent) : askForConsent(askForConsent) {}

    bool CreatePlugin() override {
        if (askForConsent) Post({kConsentReceiver, kConsentRequest, "desktop"});
        return false;
    }
    bool HasPlugin() const override { return false; }
    std::optional<std::string> GetLocale() override { return std::nullopt; }
    void ShowInterstitial() override { Log::Info("Publisher: no adverts on the desktop"); }

    bool askForConsent;
};

}  // namespace

std::unique_ptr<Publisher> CreatePlatformPublisher(bool askForConsent) {
    return std::make_unique<DesktopPublisher>(askForConsent);
}

}  // namespace engine
#endif
