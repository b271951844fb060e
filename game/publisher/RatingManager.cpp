#include "game/publisher/RatingManager.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/platform/AddressOpener.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "game/app/MyUtil.h"

void RatingManager::Awake() {
    if (container) container->SetActive(false);
}

bool RatingManager::ShowRating() {
    engine::KeyValueStore& store = engine::KeyValueStore::Shared();
    if (store.HasKey(HAS_RATED_KEY)) return false;
    const int calls = store.GetInt(RATE_CALLS_KEY, 0) + 1;
    if (calls < handCountShow) {
        store.SetInt(RATE_CALLS_KEY, calls);
        return false;
    }
    // Reset when shown, not when answered: quitting with the prompt open changes no count.
    store.SetInt(RATE_CALLS_KEY, 0);
    if (container) container->SetActive(true);
    // The table beneath waits; the back key leaves the prompt as "Not now" does. The prompt lies
    // on the table, under any popup (the daily gift), so popups come first for input too.
    if (auto* modals = engine::ModalStack::Current(); modals && container)
        _promptLayer = modals->Push({container->Weak(), true, false, [this] { HideRating(); }, false, PROMPT_LAYER_ORDER});
    StartCoroutine(SlideIn());
    return true;
}

engine::Routine RatingManager::SlideIn() {
    // Real time: the prompt moves in while the game may be paused beneath it.
    for (float t = 0; t < 1; t += engine::Time::unscaledDeltaTime() * 2) {
        if (blackBG) blackBG->SetColor({0, 0, 0, t * 0.5f});
        if (body) body->SetAnchoredPosition({SLIDE_DISTANCE * (1 - smoothEnd(t)), 0});
        co_await engine::NextFrame{};
    }
    if (body) body->SetAnchoredPosition({0, 0});
    if (blackBG) blackBG->SetColor({0, 0, 0, 0.5f});
}

void RatingManager::ChoseStarRating(int starnumber) {
    if (rateBtn) rateBtn->SetActive(true);
    given_rating = starnumber;
    for (int i = 0; i < static_cast<int>(starImgs.size()); ++i)
        if (starImgs[i]) starImgs[i]->SetSprite(i < starnumber ? fullStar : emptyStar);
}

void RatingManager::ConfirmRating() {
    HideRating();
    if (given_rating != 5) return;
    engine::KeyValueStore::Shared().SetString(HAS_RATED_KEY, "yes");
    engine::AddressOpener::Open(MyUtil::AppStoreURL() + "&showAllReviews=true");
}

void RatingManager::HideRating() {
    if (container) container->SetActive(false);
    _promptLayer.Reset();
}
