/*
 * Plays the plug-in's part by posting its messages through the base class's queue. CreatePlugin
 * has to come first: until then there is no locale and a showing is refused and not counted.
 */
#include "engine/platform/PublisherSim.h"

#include "engine/core/Log.h"

namespace engine {

bool PublisherSim::CreatePlugin() {
    _created = true;
    ++_pluginsCreated;
    SendConsentRequest();
    SendInterstitialLoaded();
    return true;
}

std::optional<std::string> PublisherSim::GetLocale() {
    if (!_created) return std::nullopt;
    ++_localeCalls;
    return "en_US";
}

void PublisherSim::ShowInterstitial() {
    if (!_created) {
        Log::Error("Publisher: an interstitial was asked for before the plug-in was created");
        return;
    }
    ++_interstitialsRequested;
    if (!_loaded) {
        Log::Info("Publisher (simulated): no interstitial loaded, none shown");
        return;
    }
    _loaded = false;
    ++_interstitialsShown;
    Log::Info("Publisher (simulated): interstitial " + std::to_string(_interstitialsShown) + " shown");
    SendInterstitialLoaded();
}

void PublisherSim::SendConsentRequest() { Post({kConsentReceiver, kConsentRequest, "sim"}); }

// The loaded flag is set at once but the message waits for DeliverMessages, so an interstitial can
// be shown before the app hears of it.
void PublisherSim::SendInterstitialLoaded() {
    _loaded = true;
    Post({kAdvertReceiver, kInterstitialLoaded, "sim"});
}

}  // namespace engine
