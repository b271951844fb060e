/*
 * Turns the plug-in's report of a loaded interstitial into one start advert, and passes
 * end-of-game adverts straight on. A report enters OnInterstitialLoaded, which drops it, holds it
 * until consent is given or a scene with a table loads, or opens the gift popup whose callback
 * shows the advert. A held report goes through the same method again, so every condition is
 * checked afresh.
 */
#include "game/publisher/AdManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/platform/Publisher.h"
#include "game/app/MyDef.h"
#include "game/app/MyUtil.h"
#include "game/publisher/DailyGiftTable.h"
#include "game/publisher/ZelkManager.h"

void AdManager::Awake() {
    if (instance && instance != this) {
        GetNode()->Destroy();
        return;
    }
    instance = this;
    engine::Publisher::Current().SetReceiver(engine::Publisher::kAdvertReceiver,
                                            engine::Publisher::kInterstitialLoaded,
                                            [this](const std::string& data) { OnInterstitialLoaded(data); });
    GetNode()->DontDestroyOnLoad();
    _sceneLoadedToken = engine::Engine::Current().Scenes().sceneLoaded.Subscribe([this](engine::Scene&) {
        if (!_reportForTheTable) return;
        // Emptied before the call, because OnInterstitialLoaded stores the report again when the
        // new scene has no table either; a reset afterwards would lose it.
        std::string data = std::move(*_reportForTheTable);
        _reportForTheTable.reset();
        OnInterstitialLoaded(data);
    });
}

void AdManager::OnDestroy() {
    // A duplicate destroyed by Awake must not remove the receiver and subscription of the first
    // manager.
    if (instance != this) return;
    engine::Engine::Current().Scenes().sceneLoaded.Unsubscribe(_sceneLoadedToken);
    engine::Publisher::Current().RemoveReceiver(engine::Publisher::kAdvertReceiver,
                                               engine::Publisher::kInterstitialLoaded);
    instance = nullptr;
}

void AdManager::OnInterstitialLoaded(const std::string& data) {
    ZelkManager* zelk = ZelkManager::instance;
    if (!zelk || zelk->firstOpenEver || startInterstitialShown) return;
    // No gift popup and no advert under the consent screen: the report is taken up once the
    // player has accepted.
    if (zelk->IsAskingForConsent()) {
        // Later reports add no second handler, so acceptance replays just the first one's data.
        if (!_waitsForConsent)
            zelk->OnGDPRConsentAccepted.Subscribe([this, data] {
                // The handler is not unsubscribed in OnDestroy, so it checks that this manager is
                // still the current one.
                if (instance == this) OnInterstitialLoaded(data);
            });
        _waitsForConsent = true;
        return;
    }
    // The gift popup belongs to the table, and the app opens on the main menu: a report while
    // another screen is open waits for the table.
    DailyGiftTable* game = engine::Engine::Current().Scenes().FindObjectOfType<DailyGiftTable>();
    if (!game) {
        MyUtil::PrintLogMessage("interstitial ready with no table open: shown once the table opens",
                                MyUtil::LogMessageType::Info, MyDef::pub_loggingMode, "Ad Manager");
        _reportForTheTable = data;
        return;
    }
    // Set before the popup opens, so a report arriving while it shows is refused above.
    startInterstitialShown = true;
    game->ShowDailyGift([] {
        if (instance) instance->ShowStartInterstitial();
    });
}

void AdManager::ShowStartInterstitial() {
    if (ZelkManager::instance) ZelkManager::instance->ShowInterstitial();
}

void AdManager::ShowEndGameInterstitial() {
    if (ZelkManager::instance) ZelkManager::instance->ShowInterstitial();
}
