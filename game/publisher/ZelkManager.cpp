/*
 * Keeps one bridge to the publisher plug-in alive across scenes and runs the consent screen. Awake
 * sets the first-run flag, creates the plug-in, picks the consent language and only then listens
 * for consent requests. A request opens the screen unless consent is already stored; its third
 * button closes it, stores the consent and raises OnGDPRConsentAccepted, which lets a held advert
 * report go on. GDPRcanvas doubles as the state IsAskingForConsent reports, and with a null
 * zelkManager an interstitial call is just logged.
 */
#include "game/publisher/ZelkManager.h"

#include <array>
#include <utility>

#include "engine/core/Node.h"
#include "engine/platform/Clock.h"
#include "engine/platform/AddressOpener.h"
#include "engine/platform/Device.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Publisher.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/MyDef.h"
#include "game/app/MyUtil.h"

namespace {
// Today's date in UTC as "yyyy-MM-dd".
std::string UtcDateText() { return engine::SystemClock().UtcNow().ToIso().substr(0, 10); }

void Log(const std::string& message, MyUtil::LogMessageType type = MyUtil::LogMessageType::Info) {
    MyUtil::PrintLogMessage(message, type, MyDef::pub_loggingMode, "Zelk Manager");
}
}  // namespace

std::string ZelkManager::iOS_admob_app_id() { return MyDef::pub_iosAdmobAppId(); }

// Filled here and not in Awake, so the texts exist before a consent request can look one up.
ZelkManager::ZelkManager() { FillConsentTexts(); }

void ZelkManager::Awake() {
    if (instance && instance != this) {
        GetNode()->Destroy();
        return;
    }
    instance = this;
    SetInstallDate();
    InitializeZelkPlugin();
    if (zelkManager) zelkManager->GetLocale();
    SetGDPRLanguage();
    engine::Publisher::Current().SetReceiver(engine::Publisher::kConsentReceiver, engine::Publisher::kConsentRequest,
                                            [this](const std::string& data) { ShowGDPRConsent(data); });
    GetNode()->DontDestroyOnLoad();
}

void ZelkManager::OnDestroy() {
    // A duplicate never became the instance, so its destruction must leave the kept manager's
    // receiver in place.
    if (instance != this) return;
    engine::Publisher::Current().RemoveReceiver(engine::Publisher::kConsentReceiver,
                                               engine::Publisher::kConsentRequest);
    instance = nullptr;
}

void ZelkManager::SetInstallDate() {
    firstOpenEver = false;
    engine::KeyValueStore& store = engine::KeyValueStore::Shared();
    // The key's presence marks an earlier run: the run that writes it gets firstOpenEver true, the
    // next one returns here with false.
    if (store.HasKey(INSTALL_DATE_KEY)) return;
    // UTC, so a first launch just after local midnight may record the neighbouring day.
    store.SetString(INSTALL_DATE_KEY, UtcDateText());
    firstOpenEver = true;
}

void ZelkManager::InitializeZelkPlugin() {
    engine::Publisher& publisher = engine::Publisher::Current();
    // Borrowed, not owned: the pointer leads to the shared Publisher, and null stands for a
    // plug-in that could not be created.
    zelkManager = publisher.CreatePlugin() ? &publisher : nullptr;
    if (!zelkManager) Log("no publisher plug-in: no adverts in this run");
}

std::string ZelkManager::ConsentLanguageFor(const std::string& isoLanguage) {
    // Serbo-Croatian covers the languages that grew out of it.
    static const std::map<std::string, std::string> kCodes = {
        {"fr", "FR"}, {"de", "DE"}, {"es", "ES"}, {"it", "IT"}, {"nl", "NL"}, {"pt", "PT"}, {"pl", "PL"},
        {"el", "GR"}, {"hu", "HU"}, {"bg", "BG"}, {"ro", "RO"}, {"cs", "CZ"}, {"sh", "CR"}, {"hr", "CR"},
        {"sr", "CR"}, {"bs", "CR"},
    };
    // The match is exact: "el" gives "GR", while "ja" or a tag with a region such as "fr-CA" falls
    // to "EN".
    const auto found = kCodes.find(isoLanguage);
    return found == kCodes.end() ? "EN" : found->second;
}

bool ZelkManager::NeedsBuiltinFont(const std::string& consentLanguage) {
    return consentLanguage == "GR" || consentLanguage == "BG" || consentLanguage == "RO";
}

void ZelkManager::SetGDPRLanguage() { GDPR_language = ConsentLanguageFor(engine::Device::SystemLanguage()); }

void ZelkManager::ShowGDPRConsent(const std::string& /*plugindata*/) {
    if (engine::KeyValueStore::Shared().HasKey(GDPR_CONSENT_KEY)) return;
    // One screen is enough: a second request while it is open changes nothing.
    if (GDPRcanvas) return;
    if (!GDPRcanvasTemplate) {
        Log("no consent screen configured", MyUtil::LogMessageType::Error);
        return;
    }
    // From here IsAskingForConsent is true, which holds back the gift popup and the start
    // interstitial.
    GDPRcanvas = engine::Instantiate(GDPRcanvasTemplate, GetNode());

    // Texts are matched to labels by position, so this order must follow the one in which the
    // template's labels are found. The same holds for the buttons below: terms, privacy, accept.
    const std::array<const ConsentTexts*, 5> texts = {&welcome, &tocontinueplaying, &termsofservice, &privacypolicy,
                                                      &accept};
    const auto labels = GDPRcanvas->GetComponentsInChildren<engine::Text>(true);
    const auto buttons = GDPRcanvas->GetComponentsInChildren<engine::Button>(true);
    if (labels.size() < texts.size() || buttons.size() < 3) {
        Log("the consent screen needs five labels and three buttons", MyUtil::LogMessageType::Error);
        return;
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        labels[i]->SetText(texts[i]->at(GDPR_language));
        if (NeedsBuiltinFont(GDPR_language)) labels[i]->font = engine::Text::kBuiltinFont;
    }
    buttons[0]->onClick.Subscribe([this] { VisitEula(); });
    buttons[1]->onClick.Subscribe([this] { VisitPrivacyPolicy(); });
    buttons[2]->onClick.Subscribe([this] { AcceptGDPRConsent(); });

    // No way to decline: the screen takes every touch and the back key.
    if (auto* modals = engine::ModalStack::Current())
        _consentLayer = modals->Push({GDPRcanvas->Weak(), true, false, [] {}, false, CONSENT_LAYER_ORDER});
}

void ZelkManager::VisitEula() { engine::AddressOpener::Open(MyDef::pub_eulaURL()); }

void ZelkManager::VisitPrivacyPolicy() { engine::AddressOpener::Open(MyDef::pub_privacyPolicyURL()); }

void ZelkManager::AcceptGDPRConsent() {
    if (GDPRcanvas) GDPRcanvas->Destroy();
    // Cleared before the event is raised: AdManager's handler asks IsAskingForConsent again, and
    // with the pointer still set it would return without showing anything, while its
    // _waitsForConsent flag keeps it from subscribing once more.
    GDPRcanvas = nullptr;
    _consentLayer.Reset();
    engine::KeyValueStore::Shared().SetInt(GDPR_CONSENT_KEY, 1);
    OnGDPRConsentAccepted.Invoke();
}

void ZelkManager::ShowInterstitial() {
    if (!zelkManager) {
        Log("no plug-in to show an interstitial");
        return;
    }
    zelkManager->ShowInterstitial();
}
