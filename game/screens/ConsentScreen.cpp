/*
 * Builds the consent screen as a template: a canvas of its own, a full-size backdrop and a centred
 * panel with the texts and buttons. No click handlers are attached here, so whoever creates the
 * screen has to connect the buttons.
 */
#include "game/screens/ConsentScreen.h"

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/screens/Authoring.h"
#include "game/screens/Palette.h"
#include "game/screens/PopupBuilder.h"

using engine::Node;
using PopupBuilder::ButtonStyle;

namespace {
constexpr engine::Vec2 kPanelSize{980, 1180};
}  // namespace

engine::Template ConsentScreen::Template() {
    return {"ConsentScreen", [](Node* parent) {
                Node* root = parent->CreateChild("ConsentScreen");
                // Its own canvas gives the screen a sorting order of its own, independent of the
                // parent's.
                root->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
                // Opaque and touch-catching: nothing beneath is reachable until the player accepts.
                Authoring::AddImage(Authoring::Stretch(root, "Backdrop"), engine::Sprite::White(),
                                    {0.05f, 0.18f, 0.11f, 1});
                Node* panel = Authoring::Place(root, "Panel", {0.5f, 0.5f}, {0, 0}, kPanelSize);
                PopupBuilder::AddPanelFace(panel);

                PopupBuilder::AddLabel(panel, "Welcome", {0, 440}, {kPanelSize.x - 120, 150}, "Welcome!", 76,
                                       Palette::kTitle, true);
                // Left empty here, with room for a long text: 840 by 420 units on the 980-wide
                // panel.
                PopupBuilder::AddLabel(panel, "ToContinuePlaying", {0, 130}, {kPanelSize.x - 140, 420}, "",
                                       Palette::kBodySize, Palette::kBody);
                const engine::Vec2 linkSize{kPanelSize.x - 200, 120};
                // The two links share one size and the secondary style, which sets them apart from
                // Accept. Being 120 high and 150 apart, they leave a gap of 30.
                PopupBuilder::AddButton(panel, "TermsOfService", {0, -170}, linkSize, "Terms of Service",
                                        ButtonStyle::Secondary);
                PopupBuilder::AddButton(panel, "PrivacyPolicy", {0, -320}, linkSize, "Privacy Policy",
                                        ButtonStyle::Secondary);
                // Accept is 20 units higher than the links and keeps the default style.
                PopupBuilder::AddButton(panel, "Accept", {0, -475}, {kPanelSize.x - 200, 140}, "Accept");
                return root;
            }};
}
