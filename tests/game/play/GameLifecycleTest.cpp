// One game screen from its start to play: the deal, the first refresh, the buttons.
#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/GDManager.h"
#include "game/play/GameManager.h"
#include "game/table/GameCard.h"
#include "game/table/SlotCard.h"
#include "tests/support/GameTestFixture.h"

namespace {

// Drives whole game screens through simulated time and checks the deal, the first refresh,
// restarts and new games. StartGameScreen opens a screen, Advance and Tick move its clock, and
// Game() gives the current screen, so it has to be asked again once a restart has put a new one in
// place. The deck in GDManager is shared between screens, and several tests change it to show that
// cards already on a table keep their own faces.
class GameLifecycle : public GameTestFixture {};

// What the rules allow, computed independently of the refresh: a column card may be picked
// up when its run is an alternating-colour sequence descending by one within the limit.
bool RunIsMovable(const std::vector<const Card*>& column, std::size_t from, int limit) {
    // The run is counted from the card to the column's end: in a column of 7 with a limit of 5,
    // index 2 gives 5 cards and passes, index 1 gives 6 and fails.
    if (static_cast<int>(column.size() - from) > limit) return false;
    // Written as i + 1 < size so that the last card has no neighbour to compare with; a single
    // card at the end is therefore movable whenever the limit is at least 1.
    for (std::size_t i = from; i + 1 < column.size(); ++i)
        if (column[i]->color == column[i + 1]->color ||
            static_cast<int>(column[i]->value) != static_cast<int>(column[i + 1]->value) + 1)
            return false;
    return true;
}

TEST_F(GameLifecycle, DealPutsDeckCardIIntoColumnIMod8AndStartsPlay) {
    StartGameScreen(false);
    GameManager& gm = Game();
    // Moves stays at -1 while cards are being dealt and becomes 0 when play begins, so it doubles
    // as the sign that the deal is over.
    EXPECT_EQ(gm.Moves(), -1);
    Advance(1.0f);
    EXPECT_EQ(gm.Moves(), -1) << "the last card lands about 1.42 s after the deal starts";
    Advance(0.6f);
    ASSERT_EQ(gm.Moves(), 0);

    const std::vector<Card>& deck = GDManager::Instance()->currentDeck;
    ASSERT_EQ(deck.size(), 52u);
    // 52 cards over 8 columns make six full rows and 4 more cards, so the first four columns hold
    // 7.
    const int expectedHeights[] = {7, 7, 7, 7, 6, 6, 6, 6};
    for (int col = 0; col < 8; ++col) {
        EXPECT_EQ(gm.cardSlots[col]->CardCount(), expectedHeights[col]) << col;
        int row = 0;
        // Follows the chain of child cards down the column. Row 6 of column 3 is deck index 6 * 8
        // + 3 = 51, the last card.
        for (GameCard* c = gm.cardSlots[col]->GetFirstCard(); c; c = c->GetChildCard(), ++row)
            EXPECT_EQ(c->ToString(), deck[row * 8 + col].ToString()) << "column " << col << " row " << row;
    }
    // The one state is the dealt position itself, so there is nothing to go back to and the undo
    // button is off.
    EXPECT_EQ(gm.UndoStatesCount(), 1u);
    EXPECT_FALSE(gm.cancelButton->interactable());
    EXPECT_EQ(gm.moveLabel->text(), "0");

    // Exactly the cards the rules allow are enabled; the others wear the disabled tint.
    for (int col = 0; col < 8; ++col) {
        std::vector<const Card*> column;
        std::vector<GameCard*> cards;
        for (GameCard* c = gm.cardSlots[col]->GetFirstCard(); c; c = c->GetChildCard()) {
            column.push_back(c->Card());
            cards.push_back(c);
        }
        // Right after the deal the four free cells are empty and no column is, so a run of at most
        // 4 + 1 = 5 cards can move.
        for (std::size_t i = 0; i < cards.size(); ++i)
            EXPECT_EQ(cards[i]->CardEnabled(), RunIsMovable(column, i, 5)) << cards[i]->ToString();
    }
}

TEST_F(GameLifecycle, EachDealtRowPlaysTheDealSoundOneStepHigher) {
    StartGameScreen();
    std::vector<float> pitches;
    for (const auto& sound : audio->Started()) {
        if (sound.clip.find("card_deal") == std::string::npos) continue;
        EXPECT_FLOAT_EQ(sound.settings.gain, 0.75f);
        pitches.push_back(sound.settings.pitch);
    }
    // One sound per row, not per card: the seventh row has only four cards but still counts. The
    // pitch then climbs from 1.00 to 1.06.
    ASSERT_EQ(pitches.size(), 7u);
    for (int row = 0; row < 7; ++row) EXPECT_FLOAT_EQ(pitches[row], 1 + row * 0.01f) << row;
}

TEST_F(GameLifecycle, CardsAreDisabledUntilTheDealEndsAndTintedAfterTheFade) {
    StartGameScreen(false);
    Advance(0.5f);
    for (GameCard* c : Game().Cards()) EXPECT_FALSE(c->CardEnabled());
    Advance(1.5f);
    GameCard* covered = Game().cardSlots[0]->GetFirstCard();
    // This card heads a run of 7, over the limit of 5, so it is disabled whatever the deal; the
    // last card of a column is a run of one and keeps its white tint.
    ASSERT_FALSE(covered->CardEnabled());
    EXPECT_EQ(covered->image()->color(), Game().disabledCardColor);
    EXPECT_EQ(Game().cardSlots[0]->GetLastCard()->image()->color(), engine::Color::White());
}

TEST_F(GameLifecycle, RestartDealsTheSameDeckAgainAndIsNoWinningDeal) {
    StartGameScreen();
    ASSERT_TRUE(Game().isWinningDeal);
    // A copy, because the shared deck may be refilled by the restart and could not serve as its
    // own reference.
    std::vector<Card> before = GDManager::Instance()->currentDeck;
    const int index = GDManager::Instance()->lastWinningDealIndex;
    Game().RestartGame(false);
    Advance(3.0f);
    // Fetched again after the wait, since the restart replaces the screen.
    GameManager& replay = Game();
    EXPECT_FALSE(replay.isWinningDeal);
    EXPECT_EQ(GDManager::Instance()->lastWinningDealIndex, index);
    ASSERT_EQ(replay.Cards().size(), 52u);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(replay.Cards()[i]->Card()->ToString(), before[i].ToString());
        EXPECT_EQ(replay.GetCardsSlot(replay.Cards()[i]), replay.cardSlots[i % 8]);
    }
}

TEST_F(GameLifecycle, OldScreenKeepsItsCardsWhileANewGameFillsTheDeck) {
    StartGameScreen();
    GameManager& old = Game();
    std::vector<std::string> shown;
    for (GameCard* c : old.Cards()) shown.push_back(c->ToString());
    old.RestartGame(true);
    // The new deal fills the shared deck while the old screen still fades out.
    std::vector<Card>& deck = GDManager::Instance()->currentDeck;
    ASSERT_TRUE(deck.empty());
    // 52 equal kings make any card that still looks itself up in the shared deck show the wrong
    // face.
    for (int i = 0; i < 52; ++i) deck.emplace_back(Card::Value::King, Card::Suit::Heart);
    Tick();
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(old.Cards()[i]->ToString(), shown[i]);
    deck.clear();
}

TEST_F(GameLifecycle, CardsOnTheTableShowTheirOwnCardsWhenTheSharedDeckIsReplaced) {
    StartGameScreen();
    GameManager& gm = Game();
    std::vector<std::string> shown;
    for (GameCard* c : gm.Cards()) shown.push_back(c->ToString());
    std::vector<Card>& deck = GDManager::Instance()->currentDeck;
    // Reversing keeps the size, so a lookup by index would still succeed but find card 51 - i
    // instead of i. As 52 is even, no card keeps its place, and every stale lookup would show.
    std::vector<Card> reversed(deck.rbegin(), deck.rend());
    deck = reversed;
    gm.UpdateTheme_Cards();
    Tick();
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(gm.Cards()[i]->ToString(), shown[i]);
}

TEST_F(GameLifecycle, AFlightCutShortByANewGameEndsWithItsScreen) {
    StartGameScreen();
    GameManager& old = Game();
    ASSERT_TRUE(old.HintCard());
    // The tap below moves the card only with this setting on, and the hinted card is used because
    // it is known to have a move.
    GDManager::Instance()->tapToMoveEnabled = true;
    TapCard(old.HintCard()->ToString());
    old.RestartGame(true);  // the screen is gone before the card lands
    Advance(3.0f);
    EXPECT_EQ(Game().Moves(), 0);
    EXPECT_EQ(Game().UndoStatesCount(), 1u) << "the old screen's landing never ran";
}

TEST_F(GameLifecycle, NewGameLoadsAnotherWinningDeal) {
    StartGameScreen();
    int previous = GDManager::Instance()->lastWinningDealIndex;
    EXPECT_NE(previous, 0) << "the first deal of a run is never the one at index 0";
    for (int game = 0; game < 6; ++game) {
        Game().RestartGame(true);
        Advance(3.0f);
        EXPECT_TRUE(Game().isWinningDeal);
        int index = GDManager::Instance()->lastWinningDealIndex;
        // Compared only with the deal just before it, so a deal may come back later in the six
        // games.
        EXPECT_NE(index, previous);
        previous = index;
        EXPECT_EQ(Game().Moves(), 0);
    }
}

TEST_F(GameLifecycle, UndoAndHintButtonsFollowTheGame) {
    StartGameScreen();
    GameManager& gm = Game();
    EXPECT_FALSE(gm.cancelButton->interactable());
    auto* undoLabel = gm.cancelButton->GetNode()->GetComponentInChildren<engine::Text>(true);
    EXPECT_EQ(undoLabel->color(), gm.cancelButton->disabledColor);
    // Adds a second state without playing a move, which is enough to make undo available; the
    // refresh is then called directly to bring the button and its label up to date.
    gm.SaveUndoState();
    gm.RefreshLabelsAndButtons();
    EXPECT_TRUE(gm.cancelButton->interactable());
    EXPECT_EQ(undoLabel->color(), gm.cancelButton->normalColor);
}

}  // namespace
