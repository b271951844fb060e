/*
 * Builds the node trees for a one-button alert, a yes/no question and a busy indicator. Each
 * public function returns a name with a builder, so no node exists until that builder is run with
 * a parent. Both alerts start from BuildAlert, which makes the popup frame and its Alert
 * component, and then add buttons that report to that component. The busy indicator does without
 * the popup frame and puts a ring over a full-size backdrop.
 */
#include "game/screens/AlertTemplates.h"

#include "engine/core/Node.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/interface/Alert.h"
#include "game/interface/WaitingCircle.h"
#include "game/screens/Authoring.h"
#include "game/screens/Palette.h"
#include "game/screens/PopupBuilder.h"

using engine::Node;
using PopupBuilder::ButtonStyle;

namespace {

constexpr engine::Vec2 kPanelSize{920, 800};

// The frame, the message and the Alert; the buttons are added by the caller.
::Alert* BuildAlert(Node* parent, const std::string& name, bool withCloseButton, PopupBuilder::Frame& frame) {
    // The caller's frame is filled here because the buttons need its body and the template returns
    // its root.
    frame = PopupBuilder::Build(parent, name, kPanelSize, N_("Alert"), withCloseButton);
    auto* alert = frame.root->AddComponent<::Alert>();
    alert->title = frame.title;
    alert->message = PopupBuilder::AddLabel(frame.body, "Message", {0, 80}, {kPanelSize.x - 120, 420}, "",
                                            Palette::kBodySize, Palette::kBody);
    // A note in small print is still read: no smaller than this.
    alert->message->minimumSize = Palette::kBodySize - 12;
    return alert;
}

void BindToAlert(::Alert* alert, engine::Button* button) {
    // Passes the pressed button along, so one handler serves OK, No and Yes and the Alert can tell
    // them apart.
    button->onClick.Subscribe([alert, button] { alert->ButtonPressed(button); });
}

}  // namespace

engine::Template AlertTemplates::Alert() {
    return {"Alert", [](Node* parent) {
                PopupBuilder::Frame frame;
                ::Alert* alert = BuildAlert(parent, "Alert", true, frame);
                BindToAlert(alert, PopupBuilder::AddButton(frame.body, "Button Ok", {0, -230}, {420, Palette::kButtonHeight}, N_("OK")));
                return frame.root;
            }};
}

engine::Template AlertTemplates::AlertYesNo() {
    return {"AlertYesNo", [](Node* parent) {
                PopupBuilder::Frame frame;
                ::Alert* alert = BuildAlert(parent, "AlertYesNo", false, frame);
                const engine::Vec2 size{360, Palette::kButtonHeight};
                // The node names come from Alert's own constants, so a change there reaches these
                // buttons too. With middles 400 apart and a width of 360, the two leave a gap of
                // 40.
                BindToAlert(alert, PopupBuilder::AddButton(frame.body, ::Alert::NO_BUTTON_NAME, {-200, -230}, size, N_("No"),
                                                           ButtonStyle::Secondary));
                BindToAlert(alert, PopupBuilder::AddButton(frame.body, ::Alert::YES_BUTTON_NAME, {200, -230}, size, N_("Yes")));
                return frame.root;
            }};
}

engine::Template AlertTemplates::WaitingCircle() {
    return {"WaitingCircle", [](Node* parent) {
                Node* root = Authoring::Stretch(parent, "WaitingCircle");
                // The backdrop keeps AddImage's default of taking touches, while the ring below
                // turns it off.
                Authoring::AddImage(root, engine::Sprite::White(), Palette::kBackdrop);
                root->AddComponent<engine::CanvasGroup>();
                Node* ring = Authoring::Place(root, "Circle", {0.5f, 0.5f}, {0, 0}, {200, 200});
                Authoring::AddImage(ring, Authoring::ContentSprite("ui/ring.png"), engine::Color::White(), false);
                root->AddComponent<::WaitingCircle>()->circle = ring;
                return root;
            }};
}
