#pragma once
// The bridge to the publisher's plug-in, placed in the first screen and kept across screens:
// the install date and whether this run is the very first, the consent screen in the
// language of the device, and the interstitials the advert sequencer asks for.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/ui/ModalStack.h"

namespace engine { class Node; class Publisher; }

class ZelkManager : public engine::Component {
public:
    using ConsentTexts = std::map<std::string, std::string>;
    static constexpr const char* INSTALL_DATE_KEY = "install_date";
    static constexpr const char* GDPR_CONSENT_KEY = "gdprconsent";
    // The consent screen takes input before any popup, as it is drawn above them.
    static constexpr int CONSENT_LAYER_ORDER = 1;

    static inline ZelkManager* instance = nullptr;
    // The ad network's identifier for the other mobile platform's build; nothing here reads it.
    static std::string iOS_admob_app_id();

    ZelkManager();

    bool firstOpenEver = false;
    engine::Template GDPRcanvasTemplate;  // set with the screen
    engine::Node* GDPRcanvas = nullptr;   // the consent screen while it is shown
    ConsentTexts welcome, tocontinueplaying, accept, termsofservice, privacypolicy;
    std::string GDPR_language = "EN";
    engine::Publisher* zelkManager = nullptr;  // the plug-in, when its object could be created

    void InitializeZelkPlugin();
    void SetInstallDate();
    void SetGDPRLanguage();
    void ShowGDPRConsent(const std::string& plugindata);
    void VisitPrivacyPolicy();
    void VisitEula();
    void AcceptGDPRConsent();
    void ShowInterstitial();

    bool IsAskingForConsent() const { return GDPRcanvas != nullptr; }
    // Raised once the player has accepted.
    engine::Event<> OnGDPRConsentAccepted;

    // The consent code for an ISO 639 language code: "EN" for every language the texts lack.
    static std::string ConsentLanguageFor(const std::string& isoLanguage);
    // Labels in these languages switch to the engine's built-in face.
    static bool NeedsBuiltinFont(const std::string& consentLanguage);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FillConsentTexts();
    engine::ModalStack::Holder _consentLayer;
};
