// Where a deal comes from: the curated winning deals, a given deal text, or a shuffled deck.
#include <fstream>
#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Files.h"
#include "game/app/GDManager.h"
#include "game/app/MyUtil.h"
#include "game/cards/DealManifest.h"
#include "game/cards/Deck.h"
#include "game/cards/MyExtensions.h"
#include "game/play/GameManager.h"

// The difficulty is looked up by the deal's name, so reordering winningDeals does not change it;
// no manifest, or an index outside the list, gives no value.
std::optional<Difficulty> GameManager::CuratedDealDifficulty(int index) const {
    if (!dealManifest || index < 0 || index >= static_cast<int>(winningDeals.size())) return std::nullopt;
    return DealManifest::Cached(dealManifest.path).DifficultyOf(winningDeals[index].name);
}

// Returns indexes into winningDeals in ascending order. Without a manifest, or with no deal of
// this difficulty in it, every index is returned, so the result is empty only when winningDeals
// is.
std::vector<int> GameManager::CuratedDealsOf(Difficulty difficulty) const {
    const int n = static_cast<int>(winningDeals.size());
    std::vector<int> deals;
    if (dealManifest) {
        const DealManifest& manifest = DealManifest::Cached(dealManifest.path);
        for (int i = 0; i < n; ++i)
            if (manifest.DifficultyOf(winningDeals[i].name) == difficulty) deals.push_back(i);
    }
    if (!deals.empty()) return deals;
    engine::Log::Error("[GameManager Error!] no curated deal is " + std::string(Difficulties::Key(difficulty)) +
                       ": a deal of any difficulty is dealt");
    for (int i = 0; i < n; ++i) deals.push_back(i);
    return deals;
}

void GameManager::LoadWinningDeal() {
    isWinningDeal = true;
    GDManager* gd = GDManager::Instance();
    // Kept in a local because each attempt below overwrites lastWinningDealIndex, and the final
    // retry needs the earlier value.
    const int last = gd->lastWinningDealIndex;
    std::vector<int> others;
    for (int i : CuratedDealsOf(gd->preferences.difficulty))
        if (i != last) others.push_back(i);
    // A broken deal text is refused and another one is drawn instead; the last deal played
    // comes again only when no other deal can be read.
    while (!others.empty()) {
        // Each pass removes its pick, so no deal is tried twice and the loop ends. With deals 1, 4
        // and 7 and last = 4, others holds 1 and 7; a pick of 1 tries deal 7, and if that is
        // refused only deal 1 is left.
        const int pick = engine::Random::Range(0, static_cast<int>(others.size()));
        const int index = others[pick];
        others.erase(others.begin() + pick);
        gd->lastWinningDealIndex = index;
        if (TryLoadDeal(winningDeals[index])) {
            // Set only after TryLoadDeal, which clears this index when it succeeds.
            gd->curatedDealIndex = index;
            return;
        }
    }
    // Also reached at once when the last deal is the only one of its difficulty. The range check
    // covers an index that no longer fits the list.
    if (last >= 0 && last < static_cast<int>(winningDeals.size())) {
        gd->lastWinningDealIndex = last;
        if (TryLoadDeal(winningDeals[last])) {
            gd->curatedDealIndex = last;
            return;
        }
    }
    engine::Log::Error("[GameManager Error!] no curated deal could be read; dealing a shuffled deck");
    // A win reads this flag to decide whether to report lastWinningDealIndex, which does not
    // describe a shuffled deck.
    isWinningDeal = false;
    CreateRandomDeck();
    StartCoroutine(DealCards());
}

void GameManager::LoadCustomDeal(const TextAsset& dealText) {
    if (TryLoadDeal(dealText)) return;
    LoadWinningDeal();
}

// False leaves the current deck and both deal identifiers untouched, so a caller can try another
// text. True means DealCards has already been started, so the caller must not start it again.
bool GameManager::TryLoadDeal(const TextAsset& asset) {
    std::optional<Deck> deck = Deck::Parse(asset.text(), asset.name);
    if (!deck) return false;
    deck->DeserializeData(false);
    if (const auto fault = deck->CompleteDeckFault()) {
        engine::Log::Error("[GameManager Error!] deal " + asset.name + " refused: " + *fault);
        return false;
    }
    GDManager* gd = GDManager::Instance();
    gd->currentDeck = std::move(deck->cardsList);
    // A curated deal is named by its caller once it is dealt.
    gd->dealNumber.reset();
    gd->curatedDealIndex.reset();
    StartCoroutine(DealCards());
    return true;
}

// Only fills currentDeck; the caller starts the dealing.
void GameManager::CreateRandomDeck() {
    GDManager::Instance()->dealNumber.reset();
    GDManager::Instance()->curatedDealIndex.reset();
    std::vector<Card>& deck = GDManager::Instance()->currentDeck;
    deck.clear();
    // Decides the order before any shuffle: here the four suits of one value come together,
    // otherwise all the values of one suit.
    if (testDealOrder2) {
        for (Card::Value v : MyUtil::GetValues<Card::Value>())
            for (Card::Suit s : MyUtil::GetValues<Card::Suit>()) deck.emplace_back(v, s);
    } else {
        for (Card::Suit s : MyUtil::GetValues<Card::Suit>())
            for (Card::Value v : MyUtil::GetValues<Card::Value>()) deck.emplace_back(v, s);
    }
    // Takes precedence over testUnshuffledDeck: with both set, the deck is reversed and not
    // shuffled.
    if (testReversedUnshuffledDeck) {
        std::reverse(deck.begin(), deck.end());
        return;
    }
    if (!testUnshuffledDeck) MyExtensions::Shuffle(deck);
}

// Parsed decks are discarded, so the deal in play is not affected. The first empty slot ends the
// check, and its logged number counts from zero.
void GameManager::CheckWinningDealsForErrors() {
    for (std::size_t i = 0; i < winningDeals.size(); ++i) {
        const TextAsset& asset = winningDeals[i];
        if (!asset) {
            MyUtil::PrintLogMessage("Empty winning deal slot: " + std::to_string(i), MyUtil::LogMessageType::Error,
                                    MyUtil::LoggingMode::Errors, "GameManager");
            return;
        }
        if (std::optional<Deck> deck = Deck::Parse(asset.text(), asset.name)) deck->DeserializeData(true);
    }
}

// The file name is fixed, so each save replaces the previous one.
void GameManager::SaveWinningDeal() {
    Deck deck(GDManager::Instance()->currentDeck);
    engine::Files::WriteAtomically(engine::Files::PersistentDataPath() / "WinDeal.json", deck.Serialize(true));
}
