/*
 * Runs the game for a test by hand-stepped frames: nothing moves until Tick is called, and each
 * frame lasts a sixtieth of a second. Pointer events are queued and then consumed by the following
 * frame, so taps and drags take the same path as input from a player. Piles are read back as
 * strings of card names, which a test compares with the output of Names. SetUp must have run
 * before any other method, and a game screen must be loaded before anything that asks for Game().
 */
#include "tests/support/GameTestFixture.h"

#include <random>
#include <sstream>

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Files.h"
#include "game/app/GDManager.h"
#include "game/app/GameConfig.h"
#include "game/app/Loader.h"
#include "game/cards/CardName.h"
#include "game/play/GameManager.h"
#include "game/screens/AuthoredContent.h"
#include "game/screens/GameScreen.h"
#include "game/table/GameCard.h"
#include "game/table/Pile.h"
#include "game/table/SlotCard.h"
#include "game/table/SlotFoundation.h"
#include "game/table/SlotFreecell.h"
#include "tests/game/rules/TablePositions.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}
}  // namespace

// The event system is built on the engine, so the engine comes first. Data folder, content roots
// and scenes are all in place before Loader::Startup runs.
void GameTestFixture::SetUp() {
    dataDir = std::filesystem::temp_directory_path() /
              ("freecell-test-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dataDir);
    audio = std::make_unique<engine::HeadlessAudioBackend>();
    audio->MakeCurrent();
    engine = std::make_unique<engine::Engine>();
    events = std::make_unique<engine::EventSystem>(*engine);
    engine::Files::SetPersistentDataPath(dataDir);
    engine::Files::SetContentRoots({FREECELL_GENERATED_CONTENT_DIR, FREECELL_SOURCE_CONTENT_DIR});
    AuthoredContent::Register(engine->Scenes());
    Loader::Startup();
}

// Teardown goes against the order of construction: the event system refers to the engine, and the
// audio backend outlives the engine. The data folder goes last.
void GameTestFixture::TearDown() {
    events.reset();
    engine.reset();
    audio.reset();
    GameConfig::Unload();
    Resources::UnloadAll();
    // With an error code remove_all does not throw, so a folder that cannot be deleted does not
    // fail the test.
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

void GameTestFixture::LoadGameScreen() {
    // The table's tests deal at once; a test of the tutorial clears this before the screen starts.
    GDManager::Instance()->tutorialShown = true;
    engine->Scenes().LoadScene(GameScreen::kName);
    Tick();  // the load happens at the end of this frame
}

void GameTestFixture::StartGameScreen(bool deal) {
    LoadGameScreen();
    Tick();  // the screen starts
    if (deal) Advance(2.0f);
}

void GameTestFixture::Tick(int frames) {
    for (int i = 0; i < frames; ++i) engine->Tick(kFrame);
}

// The added half rounds to the nearest frame. Two seconds are 120 frames, but a float quotient
// slightly under 120 would otherwise be cut to 119.
void GameTestFixture::Advance(float seconds) { Tick(static_cast<int>(seconds / kFrame + 0.5f)); }

GameManager& GameTestFixture::Game() const {
    auto* gm = engine->Scenes().FindObjectOfType<GameManager>(true);
    EXPECT_NE(gm, nullptr);
    return *gm;
}

// A name that cannot be parsed fails the test but does not stop it, so the Ace of clubs stands in
// to give the caller a valid card.
Card GameTestFixture::ParseCard(const std::string& name) {
    std::optional<Card> card = CardName::Parse(name);
    EXPECT_TRUE(card) << name;
    return card.value_or(Card(Card::Value::Ace, Card::Suit::Club));
}

GameCard* GameTestFixture::FindCard(const std::string& name) const {
    const Card wanted = ParseCard(name);
    for (GameCard* c : Game().Cards())
        if (c->Card()->value == wanted.value && c->Card()->suit == wanted.suit) return c;
    return nullptr;
}

void GameTestFixture::SetPosition(const std::vector<std::string>& columns, const std::vector<std::string>& freecells,
                                  const std::vector<std::string>& foundations) {
    Game().SetTable(TablePositions::Position(columns, freecells, foundations));
    Tick();
}

// A card must be enabled itself and have no inactive node above it. The names come in the order of
// Cards(), not by pile.
std::vector<std::string> GameTestFixture::EnabledCards() const {
    std::vector<std::string> names;
    for (GameCard* c : Game().Cards())
        if (c->CardEnabled() && c->GetNode()->ActiveInHierarchy()) names.push_back(c->ToString());
    return names;
}

// Press and release fall in separate frames, so the game runs once with the pointer held down.
void GameTestFixture::Tap(engine::Vec2 at) {
    events->QueuePointerDown(at);
    Tick();
    events->QueuePointerUp(at);
    Tick();
}

void GameTestFixture::Drag(engine::Vec2 from, engine::Vec2 to, int moveFrames) {
    events->QueuePointerDown(from);
    Tick();
    // Counting from 1 makes the last move land exactly on the target. With ten moves the first
    // covers a tenth of the way, and the whole drag takes 12 frames. With moveFrames at 0 the
    // pointer goes down and comes up at the target without a move.
    for (int i = 1; i <= moveFrames; ++i) {
        events->QueuePointerMove(engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(moveFrames)));
        Tick();
    }
    events->QueuePointerUp(to);
    Tick();
}

void GameTestFixture::TapCard(const std::string& name) {
    GameCard* card = FindCard(name);
    // A failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_NE(card, nullptr) << name;
    Tap(card->TouchPoint());
}

void GameTestFixture::DragCard(const std::string& name, engine::Vec2 to) {
    GameCard* card = FindCard(name);
    ASSERT_NE(card, nullptr) << name;
    Drag(card->TouchPoint(), to);
}

engine::Vec2 GameTestFixture::CenterOf(const engine::Node* node) { return node->TransformPoint(node->LocalRect().Center()); }

engine::Vec2 GameTestFixture::ColumnPoint(int column) const {
    SlotCard* slot = Game().cardSlots[column];
    GameCard* last = slot->GetLastCard();
    return last ? last->TouchPoint() : CenterOf(slot->GetNode());
}

engine::Vec2 GameTestFixture::FreecellPoint(int cell) const { return CenterOf(Game().freecellSlots[cell]->GetNode()); }

engine::Vec2 GameTestFixture::FoundationPoint(int foundation) const {
    SlotFoundation* slot = Game().foundationSlots[foundation];
    GameCard* last = slot->GetLastCard();
    return CenterOf(last ? last->GetNode() : slot->GetNode());
}

namespace {
// Cards in a pile hang one on another, so following the child links from the slot gives them
// bottom first. An empty pile gives an empty string.
std::string PileNames(const engine::Node* slot) {
    std::string names;
    for (GameCard* c = Pile::FirstCardOn(slot); c; c = c->GetChildCard())
        names += (names.empty() ? "" : " ") + c->ToString();
    return names;
}
}  // namespace

std::string GameTestFixture::Column(int column) const { return PileNames(Game().cardSlots[column]->GetNode()); }
std::string GameTestFixture::Freecell(int cell) const { return PileNames(Game().freecellSlots[cell]->GetNode()); }
std::string GameTestFixture::Foundation(int foundation) const {
    return PileNames(Game().foundationSlots[foundation]->GetNode());
}

// Aliases are split at white space, so each must be written without a space: "10H" works here,
// while "10 ♥" would be parsed as two cards.
std::string GameTestFixture::Names(const std::string& aliases) {
    std::string names;
    for (const std::string& alias : Words(aliases)) names += (names.empty() ? "" : " ") + ParseCard(alias).ToString();
    return names;
}
