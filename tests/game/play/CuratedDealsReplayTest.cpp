// Every curated deal's recorded solution, replayed on the game's own table: each move is a
// card picked up as a drag picks it up and accepted by the target's own rule check.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Node.h"
#include "engine/platform/Files.h"
#include "game/app/GDManager.h"
#include "game/cards/Deck.h"
#include "game/play/GameManager.h"
#include "game/table/GameCard.h"
#include "game/table/SlotCard.h"
#include "game/table/SlotFoundation.h"
#include "game/table/SlotFreecell.h"
#include "game/screens/Authoring.h"
#include "tests/support/GameTestFixture.h"

namespace {

// Replays recorded solutions on live table objects. For each deal asset the test parses a deck,
// LayOut builds eight columns from it, Play carries out the moves read from the solution file one
// by one, and the game must then count as finished. All deals run on one game screen, so LayOut
// first has to break up what the previous deal left. The helpers work through _gm, which must be
// set after the screen has started and before any of them is called.
class CuratedDeals : public GameTestFixture {
protected:
    GameManager* _gm = nullptr;
    // Hides the fixture's accessor of the same name; the test calls that one once, qualified, to
    // fill _gm.
    GameManager& Game() { return *_gm; }

    // Lays the deck out as the deal does, without the flight.
    void LayOut(std::vector<Card>& deck) {
        GameManager& gm = Game();
        // Loose every pile of the previous game first, so no card brings others along.
        for (GameCard* card : gm.Cards()) card->GetNode()->SetParent(gm.movingCardsParent, false);
        for (int i = 0; i < 52; ++i) {
            GameCard* card = gm.Cards()[i];
            card->SetCard(&deck[i]);
            // Cards go out row by row: card 8 lands on card 0 in the first column. As 52 is 6 * 8
            // + 4, the first four columns get seven cards and the others six.
            SlotCard* slot = gm.cardSlots[i % 8];
            GameCard* last = slot->GetLastCard();
            // A column is a chain of nodes, each card the child of the one before it, so the
            // offset below is relative to that card and does not grow with depth.
            card->GetNode()->SetParent(last ? last->GetNode() : slot->GetNode(), false);
            card->GetNode()->SetLocalPosition({0, last ? -slot->CardsDistance() : 0.0f});
            card->SetCardEnabled(false);
        }
        // Every card was just disabled and Play turns down a disabled card, so this pass over the
        // finished layout has to come before the first move.
        gm.UpdateAllCards();
    }

    GameCard* TopOf(char source) {
        GameManager& gm = Game();
        if (source >= '1' && source <= '8') return gm.cardSlots[source - '1']->GetLastCard();
        if (source >= 'a' && source <= 'd') return gm.freecellSlots[source - 'a']->GetCard();
        return nullptr;
    }

    // Plays one move; returns what went wrong, or an empty text.
    std::string Play(const std::string& move) {
        GameManager& gm = Game();
        // A move is two characters, source then target: "3b" takes the last card of the third
        // column to the second free cell, "ah" the card in the first cell to a foundation.
        GameCard* card = TopOf(move[0]);
        if (!card) return "nothing to move";
        if (!card->CardEnabled()) return card->ToString() + " cannot be picked up";
        engine::Node* from = card->GetNode()->Parent();
        card->startParent = from;
        card->GetNode()->SetParent(gm.movingCardsParent, true);  // as a drag carries it

        engine::Node* to = nullptr;
        bool home = false;
        const char target = move[1];
        if (target == 'h') {
            // The move does not say which foundation, so the first one that accepts the card takes
            // it.
            for (SlotFoundation* f : gm.foundationSlots)
                if (f->CanCardBeDroppedHere(card)) {
                    to = f->DropToParent();
                    home = true;
                    break;
                }
        } else if (target >= 'a' && target <= 'd') {
            SlotFreecell* cell = gm.freecellSlots[target - 'a'];
            if (cell->CanCardBeDroppedHere(card)) to = cell->GetNode();
        } else {
            SlotCard* slot = gm.cardSlots[target - '1'];
            // An occupied column is judged by its last card, which also becomes the parent; the
            // slot itself is asked only when the column is empty.
            if (GameCard* last = slot->GetLastCard()) {
                if (last->CanCardBeDroppedHere(card)) to = last->GetNode();
            } else if (slot->CanCardBeDroppedHere(card)) {
                to = slot->GetNode();
            }
        }
        if (!to) {
            // A refused card goes back under its old parent.
            card->GetNode()->SetParent(from, true);
            return card->ToString() + " refused";
        }
        card->GetNode()->SetParent(to, false);
        card->SetCardEnabled(!home);
        gm.UpdateAllCards();
        return {};
    }
};

TEST_F(CuratedDeals, EverySolutionWinsOnTheGameTable) {
    StartGameScreen();
    _gm = &GameTestFixture::Game();
    const std::vector<TextAsset> deals = Game().winningDeals;
    // Without this an empty list of deals would skip the loop and pass.
    ASSERT_GE(deals.size(), 200u);
    const std::filesystem::path solutions = Authoring::ContentPath("solutions");
    for (const TextAsset& asset : deals) {
        std::optional<Deck> deck = Deck::Parse(asset.text(), asset.name);
        ASSERT_TRUE(deck) << asset.name;
        deck->DeserializeData(false);
        ASSERT_TRUE(deck->IsCompleteDeck()) << asset.name;
        std::vector<Card> cards = deck->cardsList;
        LayOut(cards);

        std::ifstream in(solutions / (asset.name + ".txt"));
        ASSERT_TRUE(in) << "no solution for " << asset.name;
        std::string move;
        int played = 0;
        while (in >> move) {
            std::string fault = Play(move);
            // Later moves build on this one, so the first fault ends the whole test.
            ASSERT_EQ(fault, "") << asset.name << " move " << played + 1 << " (" << move << ")";
            ++played;
            if (played % 64 == 0) Tick();  // lets finished tint fades leave the registry
        }
        EXPECT_TRUE(Game().IsGameFinished()) << asset.name << " is not won after " << played << " moves";
        Tick();
    }
}

}  // namespace
