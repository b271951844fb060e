#include "tools/monkey/MonkeyMoves.h"


using nlohmann::json;

namespace {

constexpr int kDesignWidth = 1152, kDesignHeight = 2048;

// A state of another screen has no table: its piles are null (a const json's [] of a missing
// key would read freed memory).
json TableOf(const json& state) {
    return json{{"columns", state.value("columns", json())},
                {"freecells", state.value("freecells", json())},
                {"foundations", state.value("foundations", json())}};
}

bool IsFreshDeal(const json& state) {
    if (!state.contains("columns") || state.value("moves", -1) != 0) return false;
    int cards = 0;
    for (const json& column : state["columns"]) cards += static_cast<int>(column.size());
    return cards == 52;
}

}  // namespace

bool MonkeyMoves::QuitQuestionOpen(const json& state) {
    // The main menu's only yes-or-no question.
    return state.value("scene", "") == "Main" && state.contains("popups") && state["popups"].is_array() &&
           !state["popups"].empty() && state["popups"].back().value("name", "") == "AlertYesNo" &&
           state.contains("labels") && state["labels"].is_object();
}

MonkeyMoves::MonkeyMoves(unsigned seed, const DealBook& book) : _random(seed), _book(book) {}

int MonkeyMoves::Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }

std::string MonkeyMoves::Pick(const std::vector<std::string>& from) {
    return from[static_cast<std::size_t>(Between(0, static_cast<int>(from.size()) - 1))];
}

std::string MonkeyMoves::RandomPoint() {
    // Now and then just off the screen: input there must be harmless too.
    const int x = Between(-40, kDesignWidth + 40);
    const int y = Between(-40, kDesignHeight + 40);
    return std::to_string(x) + " " + std::to_string(y);
}

std::vector<std::string> MonkeyMoves::CardNames(const json& state) const {
    std::vector<std::string> names;
    for (const char* key : {"columns", "foundations"})
        if (state.contains(key))
            for (const json& pile : state[key])
                for (const json& card : pile) names.push_back(card);
    if (state.contains("freecells"))
        for (const json& cell : state["freecells"])
            if (cell.is_string()) names.push_back(cell);
    return names;
}

std::string MonkeyMoves::RandomTarget(const json& state) {
    switch (Between(0, 3)) {
        case 0: return "col" + std::to_string(Between(1, 8));
        case 1: return "cell" + std::to_string(Between(1, 4));
        case 2: return "home" + std::to_string(Between(1, 4));
        default: {
            const auto cards = CardNames(state);
            return cards.empty() ? "col1" : Pick(cards);
        }
    }
}

std::optional<std::vector<std::string>> MonkeyMoves::ButtonPress(const json& state) {
    // The topmost popup takes the input: press one of its buttons.
    if (state.contains("popups") && !state["popups"].empty()) {
        const json& top = state["popups"].back();
        std::vector<std::string> labels;
        // A yes to the quit question would end the run: the monkey stays to play. Its label is
        // found by the button's node, whatever the language.
        const std::string quitYes = QuitQuestionOpen(state)
                                        ? state["labels"].value("RootCanvas/AlertYesNo/Content/Panel/Body/Button Yes/Label", "")
                                        : std::string();
        for (const json& label : top.value("buttons", json::array()))
            if (label.is_string() && (quitYes.empty() || label != quitYes)) labels.push_back(label);
        if (!labels.empty()) return std::vector<std::string>{"tapbutton " + Pick(labels)};
    }
    std::vector<std::string> paths;
    if (state.contains("buttons"))
        for (const auto& [path, interactable] : state["buttons"].items())
            if (interactable == true) paths.push_back(path);
    if (paths.empty()) return std::nullopt;
    return std::vector<std::string>{"tapnode " + Pick(paths)};
}

void MonkeyMoves::Saw(const json& state) {
    if (_solutionMovePlayed) {
        // The table the last solution move left is where the next one may be played.
        _solutionRoad.emplace(TableOf(state).dump(), _solutionStep);
        _solutionMovePlayed = false;
    }
    if (!IsFreshDeal(state)) return;
    if (auto solution = _book.SolutionFor(state); solution && _solution != *solution) {
        _solution = std::move(*solution);
        _solutionRoad = {{TableOf(state).dump(), 0}};
        _playingToTheWin = Between(0, 1) == 0;
    }
}

std::optional<std::vector<std::string>> MonkeyMoves::NextSolutionMove(const json& state) {
    // Only from a table on the recorded road (undo may lead back onto it); anything else
    // spoilt the plan.
    const auto onRoad = _solutionRoad.find(TableOf(state).dump());
    if (onRoad == _solutionRoad.end() || onRoad->second >= _solution.size()) return std::nullopt;
    _solutionStep = onRoad->second;
    const auto command = DealBook::Command(_solution[_solutionStep], state);
    if (!command) return std::nullopt;
    ++_solutionStep;
    ++_solutionMovesPlayed;
    _solutionMovePlayed = true;
    // The move lands before the table it leaves is taken as the next one's start.
    return std::vector<std::string>{*command, "frames 30"};
}

std::vector<std::string> MonkeyMoves::Next(const json& state) {
    if (_paused) {
        // In the background no input arrives, only time passes; then the app comes back.
        if (Between(0, 2) == 0) {
            _paused = false;
            return {"resume"};
        }
        if (Between(0, 1)) return {"wait " + std::to_string(Between(1, 20))};
        return {"frames " + std::to_string(Between(1, 60))};
    }
    const bool table = state.contains("columns");
    if (table && _playingToTheWin) {
        if (Between(0, 9) == 0) {
            if (Between(0, 1)) return {"frames " + std::to_string(Between(0, 30))};
            _paused = true;
            return {"pause"};
        }
        if (auto move = NextSolutionMove(state)) return *move;
        _playingToTheWin = false;  // off the recorded road: back to mischief
    }
    const int roll = Between(0, 99);
    if (table && roll < 35) {
        if (auto move = NextSolutionMove(state)) return *move;
        if (state.contains("hint") && state["hint"].is_object() && state["hint"]["target"].is_string() && Between(0, 1))
            return {"dragcard " + state["hint"]["card"].get<std::string>() + " " + state["hint"]["target"].get<std::string>()};
    }
    const auto cards = table ? CardNames(state) : std::vector<std::string>{};
    if (roll < 41 && !cards.empty()) {
        const std::string card = Pick(cards);
        return {"dragcard " + card + " " + RandomTarget(state)};
    }
    if (roll < 45 && !cards.empty()) {
        // The same card taken again while it may still be flying to where the first drag sent it.
        const std::string card = Pick(cards);
        const std::string first = RandomTarget(state);
        const int frames = Between(0, 15);
        const std::string second = RandomTarget(state);
        return {"dragcard " + card + " " + first, "frames " + std::to_string(frames), "dragcard " + card + " " + second};
    }
    if (roll < 55 && !cards.empty()) return {"tapcard " + Pick(cards)};
    if (roll < 67) {
        if (auto press = ButtonPress(state)) return *press;
    }
    if (roll < 75) return {"tap " + RandomPoint()};
    if (roll < 81) {
        const std::string from = RandomPoint();
        const std::string to = RandomPoint();
        const int frames = Between(1, 20);
        return {"drag " + from + " " + to + " " + std::to_string(frames)};
    }
    if (roll < 84) return {"key back"};
    if (roll < 87) {
        _paused = true;
        return {"pause"};
    }
    if (roll < 95) return {"frames " + std::to_string(Between(0, 30))};
    return {"wait " + std::to_string(Between(0, 40) / 10.0)};
}
