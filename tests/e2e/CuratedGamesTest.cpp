// Whole games, start to win, through the headless driver: the game deals curated deals as a
// player gets them (new game after new game), and each is played with its recorded solution,
// some moves dragged and some tapped, finishing with auto-complete when the game offers it.
// Alongside, a referee recomputes the score from the scoring rules after every frame.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/app/GDManager.h"
#include "game/play/ScoreManager.h"
#include "game/rules/Rules.h"
#include "game/screens/Authoring.h"
#include "game/table/GameCard.h"
#include "game/table/SlotCard.h"
#include "game/table/SlotFoundation.h"
#include "game/table/SlotFreecell.h"
#include "tests/e2e/HeadlessGame.h"

namespace {

constexpr int kGames = 10;
const std::string kAutoCompleteButton = "RootCanvas/GameplayArea/BottomPanel/AutoComplete";

int FoundationCards(const GameManager& gm) {
    int n = 0;
    for (const SlotFoundation* f : gm.foundationSlots) n += f->CardCount();
    return n;
}

// Recomputes the score from what happens on the table, frame by frame: the clock's time
// rule on every tick, then the points of every landed move. It runs in the input phase,
// after the frame's input: a tick (scheduled calls) and flights landing (tweens) of the
// previous frame, and drops of this frame, all come after the previous look, ticks first.
class Referee {
public:
    explicit Referee(engine::Engine& engine) : _engine(engine) {
        _token = engine.inputPhase.Subscribe([this] { Look(); });
    }
    ~Referee() { _engine.inputPhase.Unsubscribe(_token); }

    int expected = 0;
    std::string firstDisagreement;

private:
    void Look() {
        GameManager* gm = _engine.Scenes().FindObjectOfType<GameManager>();
        if (!gm || gm->Moves() < 0) {  // no game yet, or one being dealt: a fresh score
            expected = 0;
            _lastTick = _lastPenalty = 0;
            _homes = _moves = 0;
            _won = false;
            return;
        }
        const ScoreManager* rules = _engine.Scenes().FindObjectOfType<ScoreManager>();
        if (gm->PlayTime() != _lastTick) {
            _lastTick = gm->PlayTime();
            if (_lastTick - _lastPenalty >= rules->xSecondsToPass && rules->everyXSeconds != 0) {
                _lastPenalty = _lastTick;
                Add(rules->everyXSeconds);
            }
        }
        // Once won, the dance has taken the 52 cards off the foundations.
        const bool won = gm->IsWon();
        const int homes = won ? GameManager::CARDS_IN_DECK : FoundationCards(*gm);
        // The landing that wins is not counted as a move.
        const int otherLandings = (gm->Moves() - _moves) - (homes - _homes) + (won && !_won ? 1 : 0);
        for (int i = _homes; i < homes; ++i) Add(rules->cardSentToFoundation);
        for (int i = 0; i < otherLandings; ++i) Add(rules->everyMoveExceptFoundation);
        _homes = homes;
        _moves = gm->Moves();
        _won = won;
        if (expected != gm->Score() && firstDisagreement.empty())
            firstDisagreement = "score " + std::to_string(gm->Score()) + ", the rules give " + std::to_string(expected) +
                                " after " + std::to_string(gm->Moves()) + " moves";
    }
    void Add(int points) { expected = std::max(0, expected + points); }

    engine::Engine& _engine;
    engine::Event<>::Token _token = 0;
    float _lastTick = 0, _lastPenalty = 0;
    int _homes = 0, _moves = 0;
    bool _won = false;
};

class CuratedGames : public HeadlessGame {
protected:
    bool TouchesLocked() { return Game().touchStealer->raycastTarget; }
    // Runs frames until touches are free again (a flight has landed).
    void SettleFlights() {
        for (int frame = 0; frame < 120 && TouchesLocked(); ++frame) Do("frames 1");
        ASSERT_FALSE(TouchesLocked());
    }
    bool AutoCompleteOffered() {
        const json buttons = Do("state")["buttons"];
        return buttons.value(kAutoCompleteButton, false);
    }

    // Where a tap on the card would send it, named as the driver names targets; empty when
    // the card is the hint, whose own target comes first.
    std::string TapDestination(GameCard* card) {
        GameManager& gm = Game();
        if (card == gm.HintCard()) return "";
        const std::optional<rules::Location> at = gm.LocationOf(card);
        if (!at) return "";
        const int count = static_cast<int>(gm.GetTable().Pile(at->place).size()) - at->index;
        const std::optional<rules::Move> move = rules::TapMove(gm.GetTable(), at->place, count);
        if (!move) return "";
        const std::string number = std::to_string(move->to.index + 1);
        switch (move->to.kind) {
        case rules::PlaceKind::Foundation: return "home" + number;
        case rules::PlaceKind::Column: return "col" + number;
        case rules::PlaceKind::Freecell: return "cell" + number;
        }
        return "";
    }
    // Where the card lies, named as the driver names targets.
    std::string PlaceOf(const GameCard* card) {
        GameManager& gm = Game();
        const engine::Node* node = card->GetNode();
        for (std::size_t i = 0; i < gm.cardSlots.size(); ++i)
            if (node->IsChildOf(gm.cardSlots[i]->GetNode())) return "col" + std::to_string(i + 1);
        for (std::size_t i = 0; i < gm.freecellSlots.size(); ++i)
            if (node->IsChildOf(gm.freecellSlots[i]->GetNode())) return "cell" + std::to_string(i + 1);
        for (std::size_t i = 0; i < gm.foundationSlots.size(); ++i)
            if (node->IsChildOf(gm.foundationSlots[i]->GetNode())) return "home" + std::to_string(i + 1);
        return "nowhere";
    }

    Referee referee{app.GetEngine()};
};

TEST_F(CuratedGames, TenDealsPlayedToTheWinWithTheirRecordedSolutions) {
    std::string previous;
    int autoCompleted = 0, taps = 0, drags = 0;
    for (int game = 0; game < kGames; ++game) {
        Do("wait 2.5");  // the screen fades in and the cards are dealt
        GameManager& gm = Game();
        ASSERT_EQ(gm.Moves(), 0) << "game " << game;
        const std::string deal = DealtDealName();
        EXPECT_NE(deal, previous) << "a new game is another deal than the last";
        previous = deal;
        const std::vector<std::string> solution = Solution(deal);
        ASSERT_FALSE(solution.empty()) << deal;

        int landings = 0;
        bool autoComplete = false;
        for (std::size_t i = 0; i < solution.size() && !gm.IsWon(); ++i) {
            if (AutoCompleteOffered()) {
                Do("wait 0.3");  // the button grows in
                Do("tapnode " + kAutoCompleteButton);
                autoComplete = true;
                break;
            }
            const RecordedMove move = Resolve(solution[i]);
            ASSERT_NE(move.card, nullptr) << deal << " move " << i + 1 << " " << solution[i] << ": no card there";
            const std::string name = move.card->ToString();
            if (i % 2 == 0 && TapDestination(move.card) == move.target) {
                Do("tapcard " + name);
                SettleFlights();
                ++taps;
            } else {
                Do("dragcard " + name + " " + move.target);
                ++drags;
            }
            ++landings;
            ASSERT_EQ(PlaceOf(move.card), move.target)
                << deal << " move " << i + 1 << " " << solution[i] << " (" << name << " to " << move.target << ")";
            ASSERT_FALSE(TouchesLocked() && !gm.IsWon()) << deal << " move " << i + 1;
        }
        if (autoComplete) {
            const int home = FoundationCards(gm);
            for (int frame = 0; frame < 60 * 30 && !gm.IsWon(); ++frame) Do("frames 1");
            landings += 52 - home;
            ++autoCompleted;
        }

        Do("frames 1");  // the referee sees the last landing
        const json state = Do("state");
        EXPECT_EQ(state["won"], true) << deal;
        EXPECT_EQ(state["winAnimation"]["running"], true) << deal;
        EXPECT_EQ(state["moves"], landings - 1) << deal << ": the winning landing is no move";
        EXPECT_EQ(state["score"], referee.expected) << deal;
        EXPECT_EQ(referee.firstDisagreement, "") << deal;
        EXPECT_EQ(state["labels"]["RootCanvas/GameplayArea/TopBar/Score/Value"], std::to_string(referee.expected))
            << deal;
        EXPECT_TRUE(state["hint"].is_null()) << deal;
        EXPECT_TRUE(gm.IsGameOver()) << deal;

        gm.RestartGame(true);
    }
    EXPECT_GT(taps, 0);
    EXPECT_GT(drags, 0);
    EXPECT_GT(autoCompleted, 0) << "some game ends with auto-complete";
}

}  // namespace
