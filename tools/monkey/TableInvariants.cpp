/*
 * Checks the JSON states of a card table at two depths and returns each broken rule as text. Look
 * tests the numbers and the clock and remembers a fresh deal; CheckSettled runs Look first and
 * goes on to cards and labels only when that found nothing. The last time and the dealt pairs
 * carry over from one state to the next, so states must be passed in the order they were seen.
 */
#include "tools/monkey/TableInvariants.h"

#include <cmath>
#include <sstream>

#include "tools/monkey/TableCards.h"

using nlohmann::json;

namespace {

// Reads the piles without asking whether they exist; Look calls it only after CardsOnTable has
// found all three.
bool IsDealtTable(const json& state) {
    if (state.value("moves", -1) != 0) return false;
    for (const json& home : state["foundations"])
        if (!home.empty()) return false;
    for (const json& cell : state["freecells"])
        if (!cell.is_null()) return false;
    // With homes and cells empty, the 52 cards must all lie in the columns.
    return TableInvariants::CardsOnTable(state) == 52;
}

// The digits of a label ("1,250" → 1250); nothing when it has none.
std::optional<long> Digits(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    // The cap keeps the number within a 64-bit long; stol throws when a value does not fit.
    if (digits.empty() || digits.size() > 15) return std::nullopt;
    return std::stol(digits);
}

// "M:SS" or "H:MM:SS" in seconds; nothing for another form.
std::optional<long> ClockSeconds(const std::string& text) {
    long total = 0;
    int parts = 0;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, ':'); ++parts) {
        // Refuses empty parts and signs, as in "1::30" or "-1:30", and keeps stol to short runs of
        // digits.
        if (part.empty() || part.size() > 6 || part.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        // "1:02:05" goes 1, then 1 * 60 + 2 = 62, then 62 * 60 + 5 = 3725.
        total = total * 60 + std::stol(part);
    }
    if (parts < 2) return std::nullopt;
    return total;
}

// Whether `path` ends with the whole segments of `tail`: "Top/Score/Value" does, and
// "Stats/BestScore/Value" does not end with "Score/Value".
bool EndsWithSegments(const std::string& path, const std::string& tail) {
    return path == tail || path.ends_with("/" + tail);
}

// The label whose path ends with the segments `tail`; nothing when the screen has none.
std::optional<std::string> Label(const json& state, const std::string& tail) {
    // A matching label whose text is not a string is passed over and the search goes on.
    for (const auto& [path, text] : state["labels"].items())
        if (EndsWithSegments(path, tail) && text.is_string()) return text.get<std::string>();
    return std::nullopt;
}

}  // namespace

// An empty result means no table, which callers must tell apart from a table with 0 cards.
std::optional<int> TableInvariants::CardsOnTable(const json& state) {
    if (!state.contains("columns") || !state.contains("freecells") || !state.contains("foundations")) return std::nullopt;
    int n = 0;
    for (const json& column : state["columns"]) n += static_cast<int>(column.size());
    // Whatever is not null counts as one card, even an array; CheckCards reports that case.
    for (const json& cell : state["freecells"]) n += cell.is_null() ? 0 : 1;
    for (const json& home : state["foundations"]) n += static_cast<int>(home.size());
    return n;
}

std::vector<std::string> TableInvariants::Look(const json& state) {
    std::vector<std::string> broken;
    // A refused state ends the look here and leaves the remembered clock and deal as they were.
    if (!state.value("ok", false)) return {"state refused: " + state.dump()};
    // Another screen, or a deal being dealt (no move count yet): a new game's clock and cards.
    if (!CardsOnTable(state) || state.value("moves", 0) < 0) {
        // Without this the next game's clock would be compared with the old one, and its columns
        // with the old deal.
        _lastTime.reset();
        _dealKnown = false;
        return broken;
    }
    // Comes before any card check, so that CheckCards already knows the pairs when this same state
    // is the fresh deal.
    if (IsDealtTable(state)) RememberDeal(state);
    CheckNumbers(state, broken);
    return broken;
}

std::vector<std::string> TableInvariants::CheckSettled(const json& state) {
    std::vector<std::string> broken = Look(state);
    // Look also returns an empty list when there is no table, so that is asked again. Stopping at
    // a broken number matters too: CheckLabels reads moves, score and time as numbers without
    // testing them.
    if (!broken.empty() || !CardsOnTable(state) || state.value("moves", 0) < 0) return broken;
    CheckCards(state, broken);
    // A move or an undo held in the air by a pause changes nothing until it lands, score and
    // labels included, so they agree paused or not.
    CheckLabels(state, broken);
    return broken;
}

void TableInvariants::CheckNumbers(const json& state, std::vector<std::string>& broken) {
    for (const char* key : {"moves", "score", "time"}) {
        const json& value = state[key];
        // The type is tested first because get<double> throws on a value that is not a number.
        if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0)
            broken.push_back(std::string(key) + " is " + value.dump() + ", not a finite number of 0 or more");
    }
    // A bad number leaves _lastTime at the last good value.
    if (!broken.empty()) return;
    const double time = state["time"].get<double>();
    // Only a new or restarted game (no move yet) starts its clock again.
    if (_lastTime && time < *_lastTime && state["moves"].get<int>() > 0)
        broken.push_back("the clock went back from " + std::to_string(*_lastTime) + " to " + std::to_string(time));
    // Stored even after a step back, so one jump is reported once and later states are measured
    // from the new time.
    _lastTime = time;
}

void TableInvariants::CheckCards(const json& state, std::vector<std::string>& broken) {
    // Serves twice: a failed insert shows a duplicate, and the final size shows whether cards are
    // missing. Names that do not parse never enter it, so they also lower the count.
    std::set<std::string> seen;
    auto see = [&](const json& name) {
        if (!name.is_string() || !TableCards::Parse(name.get<std::string>())) {
            broken.push_back("not a card: " + name.dump());
            return;
        }
        if (!seen.insert(name.get<std::string>()).second) broken.push_back("twice on the table: " + name.dump());
    };
    const json& cells = state["freecells"];
    if (cells.size() != 4) broken.push_back("not 4 free cells: " + cells.dump());
    for (const json& cell : cells) {
        if (cell.is_array()) broken.push_back("more than one card in a free cell: " + cell.dump());
        else if (!cell.is_null()) see(cell);
    }
    const json& homes = state["foundations"];
    if (homes.size() != 4) broken.push_back("not 4 foundations: " + homes.dump());
    for (const json& home : homes) {
        // The card at index i must have rank i + 1 and the suit of the bottom card: at i = 2 only
        // a 3 of that suit passes.
        for (std::size_t i = 0; i < home.size(); ++i) {
            see(home[i]);
            const auto card = TableCards::Parse(home[i].is_string() ? home[i].get<std::string>() : "");
            const auto first = TableCards::Parse(home[0].is_string() ? home[0].get<std::string>() : "");
            if (card && first && (card->rank != static_cast<int>(i) + 1 || card->suit != first->suit))
                broken.push_back("foundation not one suit rising from the Ace: " + home.dump());
        }
    }
    const json& columns = state["columns"];
    if (columns.size() != 8) broken.push_back("not 8 columns");
    for (const json& column : columns) {
        for (std::size_t i = 0; i < column.size(); ++i) {
            see(column[i]);
            // The first card lies on nothing. Entries that are not strings were already reported
            // by `see`, and converting them below would throw.
            if (i == 0 || !column[i].is_string() || !column[i - 1].is_string()) continue;
            const std::string lowerName = column[i - 1], upperName = column[i];
            const auto lower = TableCards::Parse(lowerName), upper = TableCards::Parse(upperName);
            if (!lower || !upper) continue;
            // `lower` is nearer the column's start and `upper` lies on it: 9 ♣ on 10 ♥ is a build,
            // since 9 + 1 = 10 and the colours differ.
            const bool build = upper->rank + 1 == lower->rank && upper->IsRed() != lower->IsRed();
            // A deal may put any card on any other, so a dealt pair stays allowed all game. When
            // the deal was not seen, a wrong-looking pair may come from it and is not reported.
            if (!build && _dealKnown && !_dealtOnEachOther.contains({lowerName, upperName}))
                broken.push_back(upperName + " lies on " + lowerName + ": neither a build nor so dealt");
        }
    }
    if (seen.size() != 52) broken.push_back(std::to_string(seen.size()) + " distinct cards on the table, not 52");
}

void TableInvariants::CheckLabels(const json& state, std::vector<std::string>& broken) {
    // A label that could not be read as a number gives an empty `shown` and is not judged. The
    // slack is the largest difference allowed: with 1, a clock showing 1:14 (74) passes for a time
    // of 74.6, rounded to 75, but 1:13 does not.
    auto compare = [&](const char* suffix, const char* key, std::optional<long> shown, long wanted, long slack) {
        if (shown && std::labs(*shown - wanted) > slack)
            broken.push_back(std::string(suffix) + " label shows " + std::to_string(*shown) + ", " + key + " is " +
                             std::to_string(wanted));
    };
    if (auto text = Label(state, "Moves/Value")) compare("Moves", "moves", Digits(*text), state["moves"].get<long>(), 0);
    if (auto text = Label(state, "Score/Value")) compare("Score", "score", Digits(*text), state["score"].get<long>(), 0);
    // The label is rewritten on the clock's tick, a third of a second apart.
    if (auto text = Label(state, "Time/Value"))
        compare("Time", "time", ClockSeconds(*text), std::lround(state["time"].get<double>()), 1);
}

void TableInvariants::RememberDeal(const json& state) {
    // Pairs of an earlier deal would otherwise excuse wrong builds in this one.
    _dealtOnEachOther.clear();
    // A column of 7 cards gives 6 pairs, stored lower card first, the order in which CheckCards
    // looks them up.
    for (const json& column : state["columns"])
        for (std::size_t i = 1; i < column.size(); ++i) _dealtOnEachOther.emplace(column[i - 1], column[i]);
    _dealKnown = true;
}
