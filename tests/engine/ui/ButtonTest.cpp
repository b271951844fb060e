/*
 * Drives one button under a CanvasGroup with pointer events and checks the tint on its target
 * image, its scale and the number of clicks. The constructor builds the panel, image and button
 * and runs one frame, so each test starts from a scene that has already been updated once. Pointer
 * events are queued and take effect in the next Tick, so the checks come after a tick.
 * SetInteractable differs: its tint is checked with no frame in between.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

class ButtonFixture : public UiFixture {
protected:
    ButtonFixture() {
        panel = canvasNode->CreateChild("Panel");
        panel->StretchToParent();
        group = panel->AddComponent<CanvasGroup>();
        Node* node = Box(panel, "Undo", {500, 100}, {200, 100});
        image = node->GetComponent<Image>();
        image->SetColor({0, 0, 1, 1});
        button = node->AddComponent<Button>();
        button->onClick.Subscribe([this] { ++clicks; });
        engine.Tick(kFrame);
    }
    void Tap() { Gesture({500, 100}, {}); }

    Node* panel;
    CanvasGroup* group;
    Image* image;
    Button* button;
    int clicks = 0;
};

TEST_F(ButtonFixture, AHeldButtonLooksPressedUntilReleasedEvenWhenTheFingerSlidesOff) {
    events.QueuePointerDown({500, 100});
    engine.Tick(kFrame);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(image->tint(), button->normalColor * button->pressedColor);
    EXPECT_FLOAT_EQ(button->GetNode()->LocalScale().x, button->pressedScale);
    // The button spans x 400 to 600 and y 50 to 150, so this point is well off it.
    events.QueuePointerMove({900, 900});
    engine.Tick(kFrame);
    events.QueuePointerUp({900, 900});
    engine.Tick(kFrame);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(image->tint(), button->normalColor);
    EXPECT_FLOAT_EQ(button->GetNode()->LocalScale().x, 1);
    EXPECT_EQ(clicks, 0) << "released elsewhere: no click";
}

TEST_F(ButtonFixture, InteractableStateTintsTheTargetAndGatesTheClick) {
    Tap();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image->tint(), button->normalColor);

    button->SetInteractable(false);
    EXPECT_EQ(image->tint(), button->disabledColor);
    EXPECT_EQ(image->color(), (Color{0, 0, 1, 1}));  // its own colour is kept
    // The drawn colour is the image's own colour times the tint: blue 1 × 0.78 and alpha 1 × 0.5.
    EXPECT_EQ(image->DrawnColor(), (Color{0, 0, 0.78f, 0.5f}));
    Tap();
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(true);
    Tap();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonFixture, NonInteractableGroupDisablesButtonsInside) {
    // This is a plain field, so a frame must run before the button's tint can follow it. The
    // button's own flag stays true throughout, which lets it recover once the group is
    // interactable again.
    group->interactable = false;
    engine.Tick(kFrame);
    EXPECT_FALSE(button->IsInteractableInHierarchy());
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(image->tint(), button->disabledColor);
    Tap();
    EXPECT_EQ(clicks, 0);

    group->interactable = true;
    engine.Tick(kFrame);
    EXPECT_EQ(image->tint(), button->normalColor);
    Tap();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, SeparateTargetGraphicIsTinted) {
    // Placed at the middle of the 200 × 100 button, so it covers (500, 100), where Tap presses.
    Node* label = Box(button->GetNode(), "Icon", {100, 50}, {50, 50});
    button->targetGraphic = label->GetComponent<Image>();
    button->SetInteractable(false);
    EXPECT_EQ(label->GetComponent<Image>()->tint(), button->disabledColor);
    Tap();  // the icon is hit; the click is found on the button above it
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    Tap();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::test
