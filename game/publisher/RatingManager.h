#pragma once
// The rate-this-game prompt of the game screen: one count a run, a five-star panel sliding in
// on every `handCountShow`-th counted run, and a five-star rater sent to the store page,
// after which it never asks again.
#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/ModalStack.h"
#include "engine/ui/Sprite.h"

namespace engine { class Image; class Node; }

class RatingManager : public engine::Component {
public:
    // Below the popups on the modal stack, as it is drawn below them.
    static constexpr int PROMPT_LAYER_ORDER = -1;
    static constexpr const char* RATE_CALLS_KEY = "ratecalls";
    static constexpr const char* HAS_RATED_KEY = "hasrated";
    static constexpr int HAND_COUNT_SHOW = 20;
    static constexpr float SLIDE_DISTANCE = 600;

    int given_rating = 0;
    // ---- set with the screen ----
    engine::Node* rateBtn = nullptr;
    std::array<engine::Image*, 5> starImgs{};
    engine::SpritePtr fullStar, emptyStar;
    engine::Node* container = nullptr;
    engine::Image* blackBG = nullptr;
    engine::Node* body = nullptr;
    std::function<float(float)> smoothEnd = [](float t) { return t; };
    int handCountShow = HAND_COUNT_SHOW;

    // Counts this run and shows the prompt when due; true when shown.
    bool ShowRating();
    void ChoseStarRating(int starnumber);
    void ConfirmRating();
    // The player leaves the prompt without confirming: it comes back after the next count.
    void HideRating();

protected:
    void Awake() override;

private:
    engine::Routine SlideIn();
    engine::ModalStack::Holder _promptLayer;
};
