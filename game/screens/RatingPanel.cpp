/*
 * Builds the rating prompt on a canvas and connects it to a RatingManager, which receives every
 * press. The manager sits on the container that holds the whole prompt, and it is given the nodes
 * and pictures it works with. Control then runs from a star to ChoseStarRating, and from the two
 * buttons to HideRating or ConfirmRating. The prompt uses the panel face, labels and buttons of
 * PopupBuilder, but not its PopUp frame.
 */
#include "game/screens/RatingPanel.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/platform/Localization.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/publisher/RatingManager.h"
#include "game/screens/Authoring.h"
#include "game/screens/Palette.h"
#include "game/screens/PopupBuilder.h"

using engine::Node;

namespace {
constexpr engine::Vec2 kPanelSize{960, 780};
constexpr float kStarSize = 150;
// The pitch is the star's size plus a gap of 15, so it has to grow along with kStarSize.
constexpr float kStarPitch = 165;
}  // namespace

RatingManager* RatingPanel::Build(Node* canvas) {
    Node* container = Authoring::Stretch(canvas, "RatingPrompt");
    auto* manager = container->AddComponent<RatingManager>();
    manager->container = container;
    // Catches every touch while the prompt is up.
    manager->blackBG = Authoring::AddImage(Authoring::Stretch(container, "BlackBG"), engine::Sprite::White(),
                                           {0, 0, 0, 0});
    // Placed after the backdrop so that it is drawn over it.
    Node* body = Authoring::Place(container, "Body", {0.5f, 0.5f}, {0, 0}, kPanelSize);
    manager->body = body;
    PopupBuilder::AddPanelFace(body);

    PopupBuilder::AddLabel(body, "Title", {0, 290}, {kPanelSize.x - 80, 110}, N_("Enjoying FreeCell?"),
                           Palette::kTitleSize - 8, Palette::kTitle, true);
    PopupBuilder::AddLabel(body, "Question", {0, 185}, {kPanelSize.x - 80, 90}, N_("How many stars would you give it?"),
                           Palette::kBodySize - 4, Palette::kBody);

    manager->fullStar = Authoring::ContentSprite("ui/star_full.png");
    manager->emptyStar = Authoring::ContentSprite("ui/star_empty.png");
    // i - 2 centres the row on the middle star: the five lie at -330, -165, 0, 165 and 330.
    for (int i = 0; i < 5; ++i) {
        Node* star = Authoring::Place(body, "Star" + std::to_string(i + 1), {0.5f, 0.5f},
                                      {(static_cast<float>(i) - 2) * kStarPitch, 30}, {kStarSize, kStarSize});
        engine::Image* image = Authoring::AddImage(star, manager->emptyStar, Palette::kGold);
        auto* button = star->AddComponent<engine::Button>();
        button->targetGraphic = image;
        button->normalColor = Palette::kGold;
        // i is captured by value, as each star needs its own. Ratings run from 1 to 5 while
        // starImgs runs from 0 to 4, so the third star sends 3 and is kept at index 2.
        button->onClick.Subscribe([manager, i] { manager->ChoseStarRating(i + 1); });
        manager->starImgs[static_cast<std::size_t>(i)] = image;
    }

    const engine::Vec2 buttonSize{380, Palette::kButtonHeight};
    PopupBuilder::AddButton(body, "NotNow", {-210, -230}, buttonSize, N_("Not now"), PopupBuilder::ButtonStyle::Secondary)
        ->onClick.Subscribe([manager] { manager->HideRating(); });
    engine::Button* rate = PopupBuilder::AddButton(body, "Rate", {210, -230}, buttonSize, N_("Rate"));
    rate->onClick.Subscribe([manager] { manager->ConfirmRating(); });
    manager->rateBtn = rate->GetNode();
    // Without a rating there is nothing to confirm yet, so the button starts inactive.
    manager->rateBtn->SetActive(false);
    // Fast at first and slow at the end: OutCubic has covered 0.875 of the way at t = 0.5.
    manager->smoothEnd = [](float t) { return engine::Evaluate(engine::Ease::OutCubic, t); };
    return manager;
}
