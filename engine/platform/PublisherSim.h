#pragma once
// A scripted publisher plug-in for tests and `--publisher-sim`: it asks for consent and
// reports an interstitial ready as soon as it is created, shows an interstitial only when one
// is loaded, loads the next one after each showing, and counts what the app asked of it.
// Tests can send either message at any time.
#include "engine/platform/Publisher.h"

namespace engine {

class PublisherSim final : public Publisher {
public:
    bool CreatePlugin() override;
    bool HasPlugin() const override { return _created; }
    std::optional<std::string> GetLocale() override;
    void ShowInterstitial() override;

    void SendConsentRequest();
    void SendInterstitialLoaded();

    int PluginsCreated() const { return _pluginsCreated; }
    int LocaleCalls() const { return _localeCalls; }
    int InterstitialsRequested() const { return _interstitialsRequested; }
    int InterstitialsShown() const { return _interstitialsShown; }

private:
    bool _created = false;
    bool _loaded = false;
    int _interstitialsRequested = 0;
    int _pluginsCreated = 0;
    int _localeCalls = 0;
    int _interstitialsShown = 0;
};

}  // namespace engine
