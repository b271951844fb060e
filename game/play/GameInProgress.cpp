/*
 * Turns an unfinished game into JSON text and back, storing the deal and the moves made instead of
 * the table. Parse checks the deck and the numbers, then replays the moves by the rules from the
 * dealt table, so a game it returns stands in a position that legal play reaches and that is not
 * won. When a check fails, it returns nothing and leaves the reason in fault. Position rebuilds
 * the table from the deck and the moves whenever it is asked for.
 */
#include "game/play/GameInProgress.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "game/cards/Deck.h"
#include "game/cards/NumberedDeal.h"
#include "game/rules/Rules.h"

using nlohmann::json;

namespace {

// Written as [kind, index]. The enum's numeric value goes into the file, so reordering
// rules::PlaceKind would change what existing saves mean.
json PlaceJson(rules::Place p) { return json::array({static_cast<int>(p.kind), p.index}); }

std::optional<rules::Place> ReadPlace(const json& j) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number_integer() || !j[1].is_number_integer()) return std::nullopt;
    const int kind = j[0].get<int>(), index = j[1].get<int>();
    // Indexed by kind, so the order here has to match rules::PlaceKind. The range test on kind
    // comes first in the condition below and keeps counts[kind] within the array.
    const int counts[] = {rules::COLUMNS, rules::FREECELLS, rules::FOUNDATIONS};
    if (kind < 0 || kind > 2 || index < 0 || index >= counts[kind]) return std::nullopt;
    return rules::Place{static_cast<rules::PlaceKind>(kind), index};
}

// The deal text's card records, as Deck reads them back.
json DealJson(const std::vector<Card>& deck) {
    json cards = json::array();
    for (const Card& c : deck) cards.push_back({{"card", c.card}, {"suit", static_cast<int>(c.suit)}});
    return cards;
}

// Each move is [from, to, count], the order PlayMoves reads: [[0, 2], [1, 0], 1] takes one card
// from the column of index 2 to the free cell of index 0.
json MovesJson(const std::vector<rules::Move>& moves) {
    json list = json::array();
    for (const rules::Move& m : moves) list.push_back({PlaceJson(m.from), PlaceJson(m.to), m.count});
    return list;
}

// Each move of the list played on the table in turn; `what` names a refused one in `fault`.
bool PlayMoves(const json& list, rules::Table& table, std::vector<rules::Move>& moves, const std::string& what,
               std::string& fault) {
    for (const json& m : list) {
        // An entry that is no array, or too short, makes at() throw; Parse catches that and
        // reports it as a fault.
        const auto from = ReadPlace(m.at(0)), to = ReadPlace(m.at(1));
        if (!from || !to || !m.at(2).is_number_integer()) return fault = "a move names no pile", false;
        const rules::Move move{*from, *to, m.at(2).get<int>()};
        // Each move is tested on the table its predecessors left, so Apply gets legal moves only.
        // The fault counts from 1: with two moves already played, a refused one is named as number
        // 3.
        if (!rules::IsMovable(table, move.from, move.count) || !rules::Accepts(table, move))
            return fault = what + " " + std::to_string(moves.size() + 1) + " is not legal there", false;
        rules::Apply(table, move);
        moves.push_back(move);
    }
    return true;
}

// Equal means the same value and suit in the same order; lists of different length are unequal.
bool SameCards(const std::vector<Card>& a, const std::vector<Card>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Card& x, const Card& y) { return x.value == y.value && x.suit == y.suit; });
}

// A whole number in [low, high]; nothing for a fraction, text or a number past the range,
// which a plain conversion would wrap or cut short.
std::optional<int> IntIn(const json& j, int low, int high) {
    // The bound high must not be negative, since the unsigned comparison below would turn it into
    // a huge number.
    if (!j.is_number_integer()) return std::nullopt;
    // Past the signed 64 bits an unsigned number would read back negative.
    if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(high)) return std::nullopt;
    const std::int64_t n = j.get<std::int64_t>();
    return n >= low && n <= high ? std::optional(static_cast<int>(n)) : std::nullopt;
}

// Seconds of play in [0, MAX_TIME]; nothing for anything else.
std::optional<float> TimeIn(const json& j) {
    if (!j.is_number()) return std::nullopt;
    // The range is tested on the double, before the value is narrowed to float.
    const double t = j.get<double>();
    return std::isfinite(t) && t >= 0 && t <= GameInProgress::MAX_TIME ? std::optional(static_cast<float>(t)) : std::nullopt;
}

}  // namespace

std::string GameInProgress::Serialize() const {
    json out{{"version", VERSION},
                {"deal", DealJson(deck)},
                {"moves", MovesJson(moves)},
                {"score", score},
                {"moveCounter", moveCounter},
                {"time", time},
                {"lastPenaltyTime", lastPenaltyTime},
                {"isWinningDeal", isWinningDeal},
                {"isRestartedGame", isRestartedGame},
                {"dealIndex", dealIndex}};
    // Left out when the deal has no number, as redoMoves is when empty; Parse takes a missing key
    // as just that.
    if (dealNumber) out["dealNumber"] = *dealNumber;
    out["curatedDeal"] = curatedDeal;
    if (!redoMoves.empty()) out["redoMoves"] = MovesJson(redoMoves);
    return out.dump();
}

std::optional<GameInProgress> GameInProgress::Parse(std::string_view text, std::string& fault) {
    // With exceptions turned off, broken text gives a discarded value, which the object test
    // rejects together with arrays and plain values.
    const json j = json::parse(text, nullptr, false);
    if (!j.is_object()) return fault = "not JSON", std::nullopt;
    if (j.value("version", 0) != VERSION) return fault = "not version " + std::to_string(VERSION), std::nullopt;
    GameInProgress game;
    try {
        // Deck::Parse takes text with the records under cardsList, so the stored array is wrapped
        // and dumped again for it.
        std::optional<Deck> deck = Deck::Parse(json{{"cardsList", j.at("deal")}}.dump(), FILE_NAME);
        if (!deck) return fault = "the deal cannot be read", std::nullopt;
        deck->DeserializeData(false);
        if (!deck->IsCompleteDeck()) return fault = "the deal is not 52 distinct cards", std::nullopt;
        game.deck = std::move(deck->cardsList);
        constexpr int kMax = std::numeric_limits<int>::max();
        const std::optional<int> score = IntIn(j.at("score"), 0, kMax), moveCounter = IntIn(j.at("moveCounter"), 0, kMax),
                                 dealIndex = IntIn(j.at("dealIndex"), 0, kMax);
        const std::optional<float> time = TimeIn(j.at("time")), lastPenaltyTime = TimeIn(j.at("lastPenaltyTime"));
        // The last penalty may not lie later than the time played; equal times, such as 0 and 0,
        // pass.
        if (!score || !moveCounter || !dealIndex || !time || !lastPenaltyTime || *lastPenaltyTime > *time)
            return fault = "a number out of range", std::nullopt;
        game.score = *score;
        game.moveCounter = *moveCounter;
        game.time = *time;
        game.lastPenaltyTime = *lastPenaltyTime;
        game.dealIndex = *dealIndex;
        // Only a JSON true or false is accepted; a 0 or 1 throws and ends in the catch below.
        game.isWinningDeal = j.at("isWinningDeal").get<bool>();
        game.isRestartedGame = j.at("isRestartedGame").get<bool>();
        // Older files tell a curated deal only by the rewards' flag.
        game.curatedDeal = j.contains("curatedDeal") ? j.at("curatedDeal").get<bool>() : game.isWinningDeal;
        if (j.contains("dealNumber")) {
            const std::int64_t number = j.at("dealNumber").get<std::int64_t>();
            // Tested while still 64 bits wide, because the cast to 32 bits would wrap: 4294967297
            // would become deal 1.
            if (number < 1 || number > NumberedDeal::HIGHEST)
                return fault = "deal number " + std::to_string(number) + " out of range", std::nullopt;
            game.dealNumber = static_cast<std::uint32_t>(number);
            // The file holds both the number and the cards, and the two have to agree card by
            // card, or the game would carry the name of another deal.
            if (!SameCards(NumberedDeal::Deck(*game.dealNumber), game.deck))
                return fault = "the deal is not deal " + NumberedDeal::Name(*game.dealNumber), std::nullopt;
        }
        // This one table is carried through both lists; each replayed move is also appended to the
        // game's own list.
        rules::Table table = rules::Table::Dealt(game.deck);
        if (!PlayMoves(j.at("moves"), table, game.moves, "move", fault)) return std::nullopt;
        // The moves to redo follow from the position the game stands in.
        if (j.contains("redoMoves") && !PlayMoves(j.at("redoMoves"), table, game.redoMoves, "move to redo", fault))
            return std::nullopt;
    } catch (const json::exception& e) {
        return fault = std::string("a field is missing or of the wrong type: ") + e.what(), std::nullopt;
    }
    // Position replays the moves made but not the moves to redo, so a game whose redo list would
    // end in a win is still accepted.
    if (game.Position().IsWon()) return fault = "the game is won", std::nullopt;
    return game;
}

// Starts from the deal at each call and applies the moves unchecked, so they must be legal for
// this deck in this order, as Parse makes sure for a game it reads. With no moves it gives the
// table as dealt.
rules::Table GameInProgress::Position() const {
    rules::Table table = rules::Table::Dealt(deck);
    for (const rules::Move& m : moves) rules::Apply(table, m);
    return table;
}

std::filesystem::path GameInProgress::Path() { return engine::Files::PersistentDataPath() / FILE_NAME; }
