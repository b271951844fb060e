// Every curated deal's recorded solution, replayed on the game's own table: each move is a
// card picked up as a drag picks it up and accepted by the target's own rule check. The deals
// are dealt out to shards that ctest runs at once.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Node.h"
#include "engine/platform/Files.h"
#include "game/app/GDManager.h"
#include "game/cards/Deck.h"
#include "game/play/GameManager.h"
#include "game/rules/Table.h"
#include "game/table/GameCard.h"
#include "game/table/SlotCard.h"
#include "game/table/SlotFoundation.h"
#include "game/table/SlotFreecell.h"
#include "game/screens/Authoring.h"
#include "tests/support/GameTestFixture.h"

namespace {

// Recorded solutions are played move by move on the game's table, and each deal must end as won. A
// deal is parsed and laid out, then Play takes each two-character move, asks the game's own
// targets whether they accept the card, and applies the move to a copy of the table that is set
// back. Both the drop checks and the rules therefore have to agree with the recording. The first
// fault stops the shard with the deal, move number and text.
class CuratedDeals : public GameTestFixture, public ::testing::WithParamInterface<int> {
protected:
    GameManager* _gm = nullptr;
    // Hides the fixture's accessor and uses the stored pointer, which is null until the test body
    // sets it after starting the screen. The helpers here must not run before that.
    GameManager& Game() { return *_gm; }

    // Lays the deck out as the deal does, without the flight.
    void LayOut(const std::vector<Card>& deck) {
        GameManager& gm = Game();
        // The cards take their faces in deck order first; the table built from the same deck then
        // places them.
        for (int i = 0; i < 52; ++i) gm.Cards()[i]->SetCard(deck[i]);
        gm.SetTable(rules::Table::Dealt(deck));
    }

    rules::Place PlaceOfHome(const engine::Node* landing) {
        // An empty foundation is landed on by its own node, an occupied one by a card beneath that
        // node, so both are compared.
        GameManager& gm = Game();
        for (int i = 0; i < 4; ++i)
            if (landing == gm.foundationSlots[i]->GetNode() || landing->IsChildOf(gm.foundationSlots[i]->GetNode()))
                return rules::Place::Foundation(i);
        ADD_FAILURE() << "no foundation holds " << landing->Name();
        // The failure is already recorded; this value just lets the caller carry on.
        return rules::Place::Foundation(0);
    }

    // In ASCII the letters come after the digits, so one comparison separates cells from columns:
    // 'c' is free cell 2 and '5' is column 4, counted from 0.
    static rules::Place PlaceOf(char pile) {
        return pile >= 'a' ? rules::Place::Freecell(pile - 'a') : rules::Place::Column(pile - '1');
    }

    GameCard* TopOf(char source) {
        GameManager& gm = Game();
        // An empty pile or an unknown letter gives null, which Play reports as nothing to move.
        if (source >= '1' && source <= '8') return gm.cardSlots[source - '1']->GetLastCard();
        if (source >= 'a' && source <= 'd') return gm.freecellSlots[source - 'a']->GetCard();
        return nullptr;
    }

    // Plays one move; returns what went wrong, or an empty text.
    std::string Play(const std::string& move) {
        GameManager& gm = Game();
        GameCard* card = TopOf(move[0]);
        if (!card) return "nothing to move";
        if (!card->CardEnabled()) return card->ToString() + " cannot be picked up";
        // The parent is kept for the way back. The card must leave its pile before the targets are
        // asked, as in a real drag, so that its old pile no longer has it as the last card.
        engine::Node* from = card->GetNode()->Parent();
        card->startParent = from;
        card->GetNode()->SetParent(gm.movingCardsParent, true);  // as a drag carries it

        engine::Node* to = nullptr;
        bool home = false;
        const char target = move[1];
        if (target == 'h') {
            // The move names no particular foundation, so the first one that accepts the card is
            // used.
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
            // A column with cards is asked through its last card, an empty one through its slot,
            // because a slot with cards on it refuses drops.
            if (GameCard* last = slot->GetLastCard()) {
                if (last->CanCardBeDroppedHere(card)) to = last->GetNode();
            } else if (slot->CanCardBeDroppedHere(card)) {
                to = slot->GetNode();
            }
        }
        if (!to) {
            card->GetNode()->SetParent(from, true);
            return card->ToString() + " refused";
        }
        // The card goes back first, so the move is applied to the position as it was before the
        // pickup. One card is moved at a time, so a recorded run has to be written out as single
        // moves.
        card->GetNode()->SetParent(from, true);
        rules::Table next = gm.GetTable();
        rules::Apply(next, {PlaceOf(move[0]), home ? PlaceOfHome(to) : PlaceOf(target), 1});
        gm.SetTable(next);
        return {};
    }
};

// Serves both as the number of test instances and as the step through the deals, so the shards
// cover the list without overlap.
constexpr int kShards = 8;

TEST_P(CuratedDeals, EverySolutionWinsOnTheGameTable) {
    StartGameScreen();
    // Possible only now that the screen has been started.
    _gm = &GameTestFixture::Game();
    const std::vector<TextAsset> deals = Game().winningDeals;
    // Guards against a list that is empty or cut short, with which the loop would pass without
    // playing much.
    ASSERT_GE(deals.size(), 200u);
    const std::filesystem::path solutions = Authoring::ContentPath("solutions");
    // Shard 3 plays deals 3, 11, 19 and so on.
    for (size_t d = static_cast<size_t>(GetParam()); d < deals.size(); d += kShards) {
        const TextAsset& asset = deals[d];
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
        // Moves are separated by any white space, so line breaks in the solution make no
        // difference.
        while (in >> move) {
            std::string fault = Play(move);
            ASSERT_EQ(fault, "") << asset.name << " move " << played + 1 << " (" << move << ")";
            ++played;
            if (played % 64 == 0) Tick();  // lets finished tint fades leave the registry
        }
        // Accepted moves alone are not enough: a solution that ends early fails here.
        EXPECT_TRUE(Game().IsGameFinished()) << asset.name << " is not won after " << played << " moves";
        Tick();
    }
}

INSTANTIATE_TEST_SUITE_P(Shard, CuratedDeals, ::testing::Range(0, kShards));

}  // namespace
