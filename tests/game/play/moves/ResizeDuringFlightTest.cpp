// A window resized while a card flies: the table is fitted once, and the card is laid where
// its pile now stands when it lands.
#include <memory>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "game/play/GameManager.h"
#include "game/table/GameCard.h"
#include "game/table/SlotFreecell.h"
#include "tests/support/GameTestFixture.h"

namespace {

class ResizeDuringFlight : public GameTestFixture {
protected:
    void SetUp() override {
        _screen = engine::Canvas::ScreenSize();
        GameTestFixture::SetUp();
        StartGameScreen();
    }
    void TearDown() override {
        GameTestFixture::TearDown();
        engine::Canvas::SetScreenSize(_screen);
    }
    std::weak_ptr<engine::Node> PeekCopy() const {
        engine::Node* layer = Game().movingCardsParent;
        for (const auto& child : layer->Children())
            if (child->Name() == "PeekedCard" && !child->IsDestroyed()) return child;
        return {};
    }
    engine::Vec2 _screen;
};

TEST_F(ResizeDuringFlight, TheTableIsFittedOnceAndTheCardLandsOnTheMovedPile) {
    SetPosition({"KC QH", "5S"});
    GameManager& gm = Game();
    gm.PeekCard(FindCard("KC"), true);
    gm.PlayMove({rules::Place::Column(1), rules::Place::Freecell(3), 1}, true, 1.0f, false);
    Tick();
    const engine::Vec2 area = gm.gameplayArea->Size();
    engine::Canvas::SetScreenSize({engine::Canvas::kDesignResolution.x * 2, engine::Canvas::kDesignResolution.y});
    Tick(2);
    ASSERT_NE(gm.gameplayArea->Size(), area) << "the play area follows the window";

    // The peeked card follows the slots once; it is not lifted afresh on every frame of the flight.
    const std::weak_ptr<engine::Node> copy = PeekCopy();
    ASSERT_FALSE(copy.expired());
    Tick(20);
    EXPECT_EQ(PeekCopy().lock(), copy.lock());
    EXPECT_EQ(gm.PeekedCard(), FindCard("KC"));

    Advance(1.5f);
    ASSERT_EQ(Freecell(3), Names("5S"));
    const engine::Vec2 landed = FindCard("5S")->GetNode()->Position();
    const engine::Vec2 cell = gm.freecellSlots[3]->GetNode()->Position();
    EXPECT_NEAR(landed.x, cell.x, 0.5f);
    EXPECT_NEAR(landed.y, cell.y, 0.5f);
}

}  // namespace
