// The table at any window size: the bars, the top row and every column lie inside the screen
// and apart from each other, the cards grow in a wide window, cards on their way land in
// place, and the game menu stays centred.
#include "engine/ui/LayoutElement.h"
#include "game/interface/PopUp.h"
#include "tests/e2e/HeadlessGame.h"

namespace {

// Measures the table's rectangles after resizing the window and checks that they fit, stay apart
// and follow their slots. The parts are gathered anew after every resize, because world rectangles
// change with the window. Sizes are compared in design units where the canvas scale would
// otherwise hide or fake a change in the cards. Resizing must leave the game itself alone, so the
// columns are also compared with the deal.
struct Part {
    std::string name;
    engine::Rect rect;
};

// Two rectangles overlap only if they intersect on both axes by more than the tolerance. If a
// spans 0 to 10 and b starts at 9.8, then 9.8 < 9.5 is false and they count as neighbours; with b
// starting at 9 they overlap.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    constexpr float touching = 0.5f;  // pixels: neighbours may share an edge
    return a.x < b.x + b.width - touching && b.x < a.x + a.width - touching && a.y < b.y + b.height - touching &&
           b.y < a.y + a.height - touching;
}

// The smallest rectangle around both. The far edges are computed before a.x and a.y change, since
// they depend on the old values: x 0 width 10 joined with x 5 width 10 gives right 15 and width
// 15.
engine::Rect Union(engine::Rect a, const engine::Rect& b) {
    const float right = std::max(a.x + a.width, b.x + b.width), top = std::max(a.y + a.height, b.y + b.height);
    a.x = std::min(a.x, b.x);
    a.y = std::min(a.y, b.y);
    a.width = right - a.x;
    a.height = top - a.y;
    return a;
}

class Layout : public HeadlessGame {
protected:
    void SetUp() override { Do("wait 2.5"); }  // the deal lands

    // The table's parts as a player sees them: each bar's items, each slot of the top row, each
    // column with its cards, the bottom panel.
    std::vector<Part> Parts() {
        GameManager& gm = Game();
        std::vector<Part> parts;
        // Hidden items are skipped, as their rectangles take no room a player could see.
        for (const auto& item : gm.gameplayArea->Find("TopBar")->Children())
            if (item->ActiveInHierarchy()) parts.push_back({"TopBar/" + item->Name(), item->WorldRect()});
        for (SlotFreecell* slot : gm.freecellSlots) parts.push_back({slot->GetNode()->Name(), slot->GetNode()->WorldRect()});
        for (SlotFoundation* slot : gm.foundationSlots) parts.push_back({slot->GetNode()->Name(), slot->GetNode()->WorldRect()});
        for (SlotCard* slot : gm.cardSlots) {
            // Starts from the slot's own rectangle, so an empty column still counts, then grows
            // along the chain of child cards to the last one.
            engine::Rect pile = slot->GetNode()->WorldRect();
            for (GameCard* c = slot->GetFirstCard(); c; c = c->GetChildCard()) pile = Union(pile, c->GetNode()->WorldRect());
            parts.push_back({slot->GetNode()->Name(), pile});
        }
        parts.push_back({"BottomPanel", gm.bottomPanel->GetNode()->WorldRect()});
        return parts;
    }
    // World rectangles include the canvas scale, which changes with the window. Dividing it out
    // leaves the card's own growth, so widths from different windows can be compared.
    float CardWidthInDesignUnits() {
        GameManager& gm = Game();
        const float canvasScale = gm.gameplayArea->LossyScale().x;
        return gm.Cards().front()->GetNode()->WorldRect().width / canvasScale;
    }
};

TEST_F(Layout, EveryWindowShapeKeepsTheTableInsideAndApart) {
    // Portrait, wide, square, tall and narrow, very wide, and tiny: the shapes run in one game,
    // each resized from the one before.
    const struct {
        int width, height;
    } sizes[] = {{576, 1024}, {1280, 720}, {1920, 1080}, {800, 800}, {400, 900}, {2560, 1080}, {200, 150}};
    const json dealt = Do("state")["columns"];
    for (const auto& size : sizes) {
        const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
        Do("resize " + std::to_string(size.width) + " " + std::to_string(size.height));
        Do("wait 0.5");
        const std::vector<Part> parts = Parts();
        const engine::Rect screen{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
        for (const Part& part : parts) {
            const engine::Rect& r = part.rect;
            EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= screen.width + 0.5f &&
                        r.y + r.height <= screen.height + 0.5f)
                << name << ": " << part.name << " leaves the screen";
        }
        // j starts after i, so each pair is compared once and no part with itself.
        for (std::size_t i = 0; i < parts.size(); ++i)
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(Overlap(parts[i].rect, parts[j].rect)) << name << ": " << parts[i].name << " on " << parts[j].name;
        EXPECT_EQ(Do("state")["columns"], dealt) << name << ": resizing is no move";

        Do("tapbutton Menu");
        Do("wait 1");
        const std::vector<PopUp*> open = PopUp::OpenPopups();
        // Stops the test if the menu is not the single open popup, because front() below needs
        // one.
        ASSERT_EQ(open.size(), 1u) << name;
        const engine::Rect panel = open.front()->_panel->WorldRect();
        EXPECT_NEAR(panel.x + panel.width / 2, screen.width / 2, 1) << name << ": the menu is centred";
        EXPECT_TRUE(panel.x >= 0 && panel.y >= 0 && panel.x + panel.width <= screen.width &&
                    panel.y + panel.height <= screen.height)
            << name << ": the menu fits";
        // The menu has to be gone before the next size, or it would still be open when the count
        // of one is checked again.
        Do("key back");
        Do("wait 1");
    }
}

TEST_F(Layout, AWideWindowGrowsTheCardsAndSpreadsTheColumns) {
    GameManager& gm = Game();
    // The distance from the first column to the second, in world units; taking a slot's width off
    // it leaves the gap between them.
    auto pitch = [&] { return gm.cardSlots[1]->GetNode()->Position().x - gm.cardSlots[0]->GetNode()->Position().x; };
    const float portraitCard = CardWidthInDesignUnits();
    const float portraitGap = pitch() - gm.cardSlots[0]->GetNode()->WorldRect().width;
    Do("resize 1920 1080");
    Do("wait 0.5");
    EXPECT_GT(CardWidthInDesignUnits(), portraitCard * 1.4f);
    // The growth has a ceiling as well as the floor above: the card may be at most
    // TABLE_MAX_CARD_GROWTH times its portrait width, with half a unit for rounding.
    EXPECT_LE(CardWidthInDesignUnits(), portraitCard * GameManager::TABLE_MAX_CARD_GROWTH + 0.5f);
    const float canvasScale = gm.gameplayArea->LossyScale().x;
    EXPECT_GT((pitch() - gm.cardSlots[0]->GetNode()->WorldRect().width) / canvasScale, portraitGap * 2)
        << "the gaps between the columns widen more than the cards";

    Do("resize 576 1024");
    Do("wait 0.5");
    EXPECT_NEAR(CardWidthInDesignUnits(), portraitCard, 0.5f) << "back to the design's size";
    // Read before the drag and kept, so the card found in the cell can be compared with the one
    // that topped the column.
    const json state = Do("state");
    Do("dragcard " + state["columns"][0].back().get<std::string>() + " cell1");
    EXPECT_EQ(Do("state")["freecells"][0], state["columns"][0].back()) << "still played where it is drawn";
}

TEST_F(Layout, CardsOnTheirWayWhenTheWindowChangesLandWhereTheirPilesAreNow) {
    // Compares each column's first card with its slot, and each held card with its cell, to within
    // one unit. The ASSERT inside leaves only this lambda, so the test goes on after it fails.
    auto expectInPlace = [&](const std::string& when) {
        GameManager& gm = Game();
        for (SlotCard* slot : gm.cardSlots) {
            const GameCard* first = slot->GetFirstCard();
            ASSERT_NE(first, nullptr) << when;
            EXPECT_NEAR(first->GetNode()->Position().x, slot->GetNode()->Position().x, 1) << when << " " << slot->GetNode()->Name();
            EXPECT_NEAR(first->GetNode()->Position().y, slot->GetNode()->Position().y, 1) << when << " " << slot->GetNode()->Name();
        }
        for (SlotFreecell* cell : gm.freecellSlots)
            if (const GameCard* card = cell->GetCard()) {
                EXPECT_NEAR(card->GetNode()->Position().x, cell->GetNode()->Position().x, 1) << when;
                EXPECT_NEAR(card->GetNode()->Position().y, cell->GetNode()->Position().y, 1) << when;
            }
    };
    Do("key 1");
    Do("key a");  // on its way to the free cell
    // No wait between the key and the resize, so the card is still moving towards the place its
    // cell had in the old window.
    Do("resize 1920 1080");
    Do("wait 0.5");
    expectInPlace("a move");
    // The move above makes this a deal in progress, so Ctrl+N asks first and Yes has to be tapped.
    Do("key ctrl+n");
    Do("tapbutton Yes");
    // Well short of the 2.5 seconds SetUp allows for a deal, so the resize catches cards in
    // flight. The 3 seconds afterwards let them all land before the check.
    Do("wait 0.6");  // the new deal is on its way
    Do("resize 800 800");
    Do("wait 3");
    expectInPlace("a deal");
}

}  // namespace
