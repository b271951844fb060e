/*
 * Checks the MyUtil helpers that act on running engine state: the time scale, the buttons in a
 * node tree and the screen rectangles of layout boxes. Each test creates an Engine before it
 * touches Time, Canvas or nodes. Time scale and screen size are set through static calls, so a
 * test sets the values it relies on itself. The node trees are small and built by hand, which lets
 * the expected results be worked out on paper.
 */
#include "game/app/MyUtil.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

TEST(MyUtilPauseGame, PausesOnceAndTheFirstResumeRestoresTheEarlierScale) {
    engine::Engine engine;
    engine::Time::SetTimeScale(0.5f);
    MyUtil::PauseGame(true);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    MyUtil::PauseGame(true);  // already paused: 0 is not remembered
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The scale returns to 0.5, the value before the first pause, and not to a normal speed of 1.
    // Had the second pause stored its own scale, the game would stay at 0 here.
    MyUtil::PauseGame(false);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);

    engine::Time::SetTimeScale(2.0f);
    MyUtil::PauseGame(false);  // running: a resume changes nothing
    EXPECT_EQ(engine::Time::timeScale(), 2.0f);
    // The second round has to remember the present scale of 2, not the 0.5 left over from the
    // first.
    MyUtil::PauseGame();
    MyUtil::PauseGame(false);
    EXPECT_EQ(engine::Time::timeScale(), 2.0f);
}

TEST(MyUtilEnableAllButtons, SetsEveryActiveButtonBelowTheParentOrItsRoot) {
    engine::Engine engine;
    auto screen = engine::Node::New("Screen");
    engine::Node* panel = screen->CreateChild("Panel");
    auto* undo = panel->CreateChild("Undo")->AddComponent<engine::Button>();
    auto* hint = panel->CreateChild("Row")->CreateChild("Hint")->AddComponent<engine::Button>();
    engine::Node* hidden = panel->CreateChild("Hidden");
    auto* hiddenButton = hidden->AddComponent<engine::Button>();
    hidden->SetActive(false);
    auto* menu = screen->CreateChild("Menu")->AddComponent<engine::Button>();

    // Started at the panel, the call reaches Undo and also Hint, two levels down. It skips the
    // button on the inactive node, and Menu, which lies beside the panel.
    MyUtil::EnableAllButtons(false, panel);
    EXPECT_FALSE(undo->interactable());
    EXPECT_FALSE(hint->interactable());
    EXPECT_TRUE(hiddenButton->interactable());
    EXPECT_TRUE(menu->interactable());

    // With useRoot the search starts at the top of the tree, here Screen, although the node passed
    // in is a leaf. That is how Menu is reached this time.
    MyUtil::EnableAllButtons(false, hint->GetNode(), /*useRoot=*/true);
    EXPECT_FALSE(menu->interactable());
    EXPECT_TRUE(hiddenButton->interactable());
    MyUtil::EnableAllButtons(true, undo->GetNode(), true);
    EXPECT_TRUE(undo->interactable() && hint->interactable() && menu->interactable());
}

TEST(MyUtilLayoutRects, ConvertBetweenScreenPixelsAndTheRectangle) {
    engine::Engine engine;
    engine::Canvas::SetScreenSize({1000, 2000});
    auto root = engine::Node::New("Root");
    // The parent's scale of 2 doubles the box from 100 by 40 to 200 by 80 pixels on the screen.
    root->SetLocalScale({2, 2});
    engine::Node* box = root->CreateChild("Box");
    box->SetSizeDelta({100, 40});
    box->SetPivot({0.25f, 0.75f});
    box->SetPosition({300, 500});

    // The position (300, 500) is where the pivot lies, so the left edge is 300 - 50 = 250 and the
    // bottom edge 500 - 60 = 440.
    const engine::Rect up = MyUtil::LayoutRectToScreenSpace(box);
    EXPECT_FLOAT_EQ(up.width, 200);
    EXPECT_FLOAT_EQ(up.height, 80);
    EXPECT_FLOAT_EQ(up.x, 300 - 200 * 0.25f);
    EXPECT_FLOAT_EQ(up.y, 500 - 80 * 0.75f);  // the bottom edge, y up

    const engine::Rect down = MyUtil::LayoutRectToScreenSpace(box, /*flipY=*/true);
    EXPECT_FLOAT_EQ(down.x, up.x);
    // With y measured from the top, the upper edge at 440 + 80 = 520 becomes 2000 - 520 = 1480.
    EXPECT_FLOAT_EQ(down.y, 2000 - (up.y + up.height));  // the top edge, measured down

    // The result is counted from the pivot in the box's own unscaled units: (340 - 300) / 2 = 20
    // and (520 - 500) / 2 = 10.
    const engine::Vec2 local = MyUtil::LocalPositionInLayoutRect(box, {340, 520});
    EXPECT_FLOAT_EQ(local.x, 20);
    EXPECT_FLOAT_EQ(local.y, 10);
}
