#pragma once
// When interstitials are shown: once per run at the start, right after the gift popup (never
// in the very first run after installation), and at the end of every won game. The plug-in
// says when one is ready; it decides whether one is shown.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"

class AdManager : public engine::Component {
public:
    static inline AdManager* instance = nullptr;

    bool startInterstitialShown = false;

    void OnInterstitialLoaded(const std::string& data);
    void ShowStartInterstitial();
    void ShowEndGameInterstitial();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _waitsForConsent = false;
    // A report that came while no table was open, taken up when one opens.
    std::optional<std::string> _reportForTheTable;
    std::uint64_t _sceneLoadedToken = 0;
};
