#pragma once
// What must hold of the table the driver's `state` shows once every flight has landed, and
// from one look to the next. Each broken rule is one line of text.
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

class TableInvariants {
public:
    // The rules that hold at any moment (numbers, the clock); to be told every state seen,
    // so that a new deal is noticed when it lands.
    std::vector<std::string> Look(const nlohmann::json& state);
    // Look's rules and those of a table at rest: the cards, their order, the labels.
    std::vector<std::string> CheckSettled(const nlohmann::json& state);
    // Cards on the table, or nothing when the state shows no table (another screen).
    static std::optional<int> CardsOnTable(const nlohmann::json& state);

private:
    void CheckNumbers(const nlohmann::json& state, std::vector<std::string>& broken);
    void CheckCards(const nlohmann::json& state, std::vector<std::string>& broken);
    void CheckLabels(const nlohmann::json& state, std::vector<std::string>& broken);
    void RememberDeal(const nlohmann::json& state);

    // Pairs (lower card, card on it) that the deal put down, known when its table was seen
    // before the first move.
    std::set<std::pair<std::string, std::string>> _dealtOnEachOther;
    bool _dealKnown = false;
    std::optional<double> _lastTime;
};
