/*
 * Builds a full-screen consent layer: its own canvas, an opaque backdrop and a centred panel with
 * two labels and three buttons. The buttons get no handlers here and the request label starts
 * empty, so both have to be supplied after the builder has run.
 */
#include "game/screens/ConsentScreen.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/Authoring.h"
#include "game/screens/Palette.h"
#include "game/screens/PopupBuilder.h"

using engine::Node;
using PopupBuilder::ButtonStyle;

namespace {
constexpr engine::Vec2 kPanelSize{1040, 1180};
}  // namespace

engine::Template ConsentScreen::Template() {
    return {"ConsentScreen", [](Node* parent) {
                Node* root = parent->CreateChild("ConsentScreen");
                root->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
                // Opaque and touch-catching: nothing beneath is reachable until the player accepts.
                Authoring::AddImage(Authoring::Stretch(root, "Backdrop"), engine::Sprite::White(),
                                    {0.05f, 0.18f, 0.11f, 1});
                Node* panel = Authoring::Place(root, "Panel", {0.5f, 0.5f}, {0, 0}, kPanelSize);
                PopupBuilder::AddPanelFace(panel);

                PopupBuilder::AddLabel(panel, "Welcome", {0, 440}, {kPanelSize.x - 80, 150}, "Welcome!", 70,
                                       Palette::kTitle, true);
                PopupBuilder::AddLabel(panel, "ToContinuePlaying", {0, 130}, {kPanelSize.x - 140, 420}, "",
                                       Palette::kBodySize, Palette::kBody);
                // The publisher's long words ("Datenschutz-Bestimmungen") keep clear of the edges.
                const engine::Vec2 linkSize{kPanelSize.x - 120, 120};
                // Both calls happen before the builder returns, so capturing the locals by
                // reference is enough. The type is made 6 smaller for long captions, and the
                // lookup relies on AddButton naming its text node "Label".
                auto addLink = [&](const char* name, float y, const char* caption) {
                    engine::Button* link = PopupBuilder::AddButton(panel, name, {0, y}, linkSize, caption, ButtonStyle::Secondary);
                    link->GetNode()->Find("Label")->GetComponent<engine::Text>()->fontSize = Palette::kButtonSize - 6;
                };
                // The links are 120 high and 150 apart, which leaves 30 between them. Keep the
                // creation order of terms, privacy and accept, since it sets the hierarchy order
                // the buttons are known by.
                addLink("TermsOfService", -170, "Terms of Service");
                addLink("PrivacyPolicy", -320, "Privacy Policy");
                PopupBuilder::AddButton(panel, "Accept", {0, -475}, {kPanelSize.x - 120, 140}, "Accept");
                return root;
            }};
}
