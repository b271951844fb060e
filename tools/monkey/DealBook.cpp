/*
 * Recognises a dealt table and turns its recorded solution into driver commands. The constructor
 * deals each stored deal into columns just as they appear in a table's state and files the
 * solution's path under their JSON text. SolutionFor looks up that text and reads the moves only
 * then. Command translates one move at a time against the current table, since the card it names
 * depends on the moves already made.
 */
#include "tools/monkey/DealBook.h"

#include <fstream>
#include <sstream>

#include "tools/monkey/TableCards.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

constexpr int kColumns = 8;

std::optional<std::string> TopOf(const json& pile) {
    // A pile's last element is its top card.
    if (!pile.is_array() || pile.empty() || !pile.back().is_string()) return std::nullopt;
    return pile.back().get<std::string>();
}

}  // namespace

// Matching is by exact text, so card names built here must equal those in the state.
std::string DealBook::Key(const json& columns) { return columns.dump(); }

DealBook::DealBook(const fs::path& deals, const fs::path& solutions) {
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty book, not an exception.
    for (const auto& entry : fs::directory_iterator(deals, error)) {
        if (entry.path().extension() != ".json") continue;
        const fs::path solution = solutions / (entry.path().stem().string() + ".txt");
        if (!fs::exists(solution, error)) continue;
        std::ifstream in(entry.path());
        const json doc = json::parse(in, nullptr, false);
        // Parsing without exceptions marks bad JSON as discarded, so one broken deal is skipped
        // and the rest still load.
        if (doc.is_discarded() || !doc.contains("cardsList")) continue;
        // Dealt as the game deals: card i onto column i mod 8, bottom to top.
        json columns = json::array();
        for (int c = 0; c < kColumns; ++c) columns.push_back(json::array());
        int i = 0;
        for (const json& card : doc["cardsList"]) {
            TableCard named;
            for (int r = 1; r <= 13; ++r)
                if (TableCards::RankText(r) == card.value("card", "")) named.rank = r;
            named.suit = card.value("suit", 0);
            // Cards 0 to 7 start the columns and card 8 returns to the first; 52 cards leave four
            // columns of 7 and four of 6.
            columns[i++ % kColumns].push_back(TableCards::Name(named));
        }
        _solutions[Key(columns)] = solution;
    }
}

std::optional<std::vector<std::string>> DealBook::SolutionFor(const json& state) const {
    // The whole columns must match, so fetch the moves before the first one is played.
    const auto found = _solutions.find(Key(state["columns"]));
    if (found == _solutions.end()) return std::nullopt;
    std::ifstream in(found->second);
    std::vector<std::string> moves;
    for (std::string move; in >> move;) moves.push_back(move);
    return moves;
}

std::optional<std::string> DealBook::Command(const std::string& move, const json& state) {
    if (move.size() != 2) return std::nullopt;
    const char from = move[0], to = move[1];
    std::optional<std::string> card;
    // Digits and letters become zero-based indexes here, '3' giving 2, while the targets below
    // count from 1.
    if (from >= '1' && from <= '8') card = TopOf(state["columns"][from - '1']);
    else if (from >= 'a' && from <= 'd' && state["freecells"][from - 'a'].is_string())
        card = state["freecells"][from - 'a'].get<std::string>();
    if (!card) return std::nullopt;
    std::string target;
    if (to >= '1' && to <= '8') {
        target = "col" + std::string(1, to);
    } else if (to >= 'a' && to <= 'd') {
        target = "cell" + std::to_string(to - 'a' + 1);
    } else if (to == 'h') {
        // The foundation that takes it: its suit one lower, or an empty one for an Ace.
        const auto moving = TableCards::Parse(*card);
        if (!moving) return std::nullopt;
        for (int i = 0; i < 4 && target.empty(); ++i) {
            const json& home = state["foundations"][i];
            const auto top = TopOf(home);
            const auto lying = top ? TableCards::Parse(*top) : std::nullopt;
            // An Ace takes the first empty foundation; a 4 needs the 3 of its suit on top.
            if (moving->rank == 1 ? home.empty() : (lying && lying->suit == moving->suit && lying->rank + 1 == moving->rank))
                target = "home" + std::to_string(i + 1);
        }
        if (target.empty()) return std::nullopt;
    } else {
        return std::nullopt;
    }
    // For "3a" with 9 ♣ on top of the third column this gives "dragcard 9 ♣ cell1".
    return "dragcard " + *card + " " + target;
}
